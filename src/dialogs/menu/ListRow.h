#pragma once

#include "dialogs/menu/MenuMember.h"
#include "dialogs/widgets/RowTaps.h"

namespace lunvasso {

/// A row of one of the menu's scrolling lists. It shows the game as of its last reload.
class ListRow : public MenuMember {
public:
    /// Registers the controls and reloads.
    virtual void _init() = 0;
    virtual void _reload() = 0;
    /// Reloads, and answers whether the row has something new.
    virtual bool isExistNotice() = 0;
    void play_loop() { taps.play_loop(); }

protected:
    using MenuMember::MenuMember;

    RowTaps taps;
};

} // namespace lunvasso
