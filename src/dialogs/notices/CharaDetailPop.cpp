/*
 * Fills the page from charaType each time it opens, with the species' picture in the loupe and its
 * count as text. The lens and haikei play from frame 2 at once, while setsumei_mc is held back
 * until call_opened.
 */
#include "dialogs/notices/CharaDetailPop.h"

#include "runtime/display/TextField.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "state/StatusManager.h"

namespace lunvasso {

CharaDetailPop::CharaDetailPop(Main& root, DialogHost& host)
    : LoupePop("CharaDetailPop", root, host, 0.5)
{
}

void CharaDetailPop::_init()
{
    LoupePop::_init();
    onTapAnywhere([this] { dismiss(); });
}

void CharaDetailPop::_open()
{
    LoupePop::_open();
    describe(charaType);
    showInLoupe(main.bitmapDataMaster->getCharaIcon(charaType));
    const int collected = main.stm->getCharaTotalNum(charaType);
    num_mc.child<TextField>("_text").setText(std::to_string(collected) + "只");
    num_mc.hide();
    lens_.playFrom(2);
    haikei.playFrom(2);
}

void CharaDetailPop::call_opened()
{
    LoupePop::call_opened();
    setsumei_mc.playFrom(2);
}

} // namespace lunvasso
