/*
 * Fills in both pictures and then starts the show's timeline at the opening itself, not at its end
 * as CharaLvUpPop does; charaType must be set by then.
 */
#include "dialogs/celebrations/ShinshuReleasePop.h"

#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "state/Pro.h"

namespace lunvasso {

ShinshuReleasePop::ShinshuReleasePop(Main& root, DialogHost& host)
    : RaisingResultPop("ShinshuReleasePop", "anime_mc", root, host)
{
}

void ShinshuReleasePop::_open()
{
    RaisingResultPop::_open();
    const BitmapDataMaster& icons = *main.bitmapDataMaster;
    chara_icon.show(icons.getCharaIconNone(charaType));
    item_icon.show(icons.getItemIcon(main.pro->getItemNoFromCharaTypeNo(charaType)));
    show_.playFrom(2);
}

} // namespace lunvasso
