#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

class DialogHost;
class Main;
class MenuPop;

/// A clip within the menu, a panel or a row, with what it reaches the game through.
class MenuMember : public Clip {
protected:
    MenuMember(std::string_view layout, Main& root, DialogHost& host, MenuPop& window)
        : Clip(layout), main(root), scene(host), menu(window)
    {
    }

    Main& main;
    DialogHost& scene;
    MenuPop& menu;
};

} // namespace lunvasso
