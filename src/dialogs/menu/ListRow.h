#pragma once

#include "dialogs/widgets/RowTaps.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

class DialogHost;
class Main;
class MenuPop;

/// A row of one of the menu's scrolling lists. It shows the game as of its last reload.
class ListRow : public Clip {
public:
    /// Registers the controls and reloads.
    virtual void _init() = 0;
    virtual void _reload() = 0;
    /// Reloads, and answers whether the row has something new.
    virtual bool isExistNotice() = 0;
    void play_loop() { taps.play_loop(); }

protected:
    ListRow(std::string_view layout, Main& root, DialogHost& host, MenuPop& window)
        : Clip(layout), main(root), scene(host), menu(window)
    {
    }

    Main& main;
    DialogHost& scene;
    MenuPop& menu;
    RowTaps taps;
};

} // namespace lunvasso
