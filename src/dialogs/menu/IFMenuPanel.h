#pragma once

#include "dialogs/menu/MenuMember.h"

namespace lunvasso {

/// One page of the menu, which owns it for life.
class IFMenuPanel : public MenuMember {
public:
    /// Builds the rows and registers the controls.
    virtual void _init() {}
    /// Drops the registrations that the menu cannot find among its descendants.
    virtual void _remove() {}
    /// Once a frame while the panel is selected and the menu is not closed.
    virtual void play_loop() {}
    virtual void _active() {}
    virtual void _deactive() {}
    /// Shows the present state of the game.
    virtual void _reload() = 0;
    /// Whether there is something new to act on. The panel may refresh itself to find out.
    virtual bool isExistNotice() = 0;

protected:
    using MenuMember::MenuMember;
};

} // namespace lunvasso
