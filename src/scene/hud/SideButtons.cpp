#include "scene/hud/SideButtons.h"

#include "shell/Main.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

void EndBtn::_init(Main& main)
{
    initSlide(main, main.stdX + main.displayWidth + width());
}

void EndBtn::_open()
{
    if (app().stm->greenLv() >= app().pro->greenLvMax())
        SideButton::_open();
}

void RowButton::_init(Main& main, double distance)
{
    initSlide(main, main.displayWidth + width() + distance);
}

void YindaoTipsObj::_init(Main& main)
{
    initSlide(main, main.stdX - main.displayWidth - width());
    // The tip follows the screen's edge, but the button that it points at does not.
    child("_in/tail_mc").moveBy({-1.0 * main.stdX, 0});
}

} // namespace lunvasso
