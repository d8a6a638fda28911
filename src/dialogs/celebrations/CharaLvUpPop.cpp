/*
 * Prepares the show while the dialog opens and plays it once it is open. _open reads the level,
 * which has been raised and saved by then, fills in the picture, the yield and the stars, and
 * holds the show hidden on its first frame; call_opened runs it from the second.
 */
#include "dialogs/celebrations/CharaLvUpPop.h"

#include "runtime/display/TextField.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/util/CoinText.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

CharaLvUpPop::CharaLvUpPop(Main& root, DialogHost& host)
    : RaisingResultPop("CharaLvUpPop", "lvup_mc", root, host)
{
}

void CharaLvUpPop::_open()
{
    RaisingResultPop::_open();
    const int newLv = main.stm->getCharaLv(charaType);
    show_.hide();
    show_.holdAt(1);
    chara_mc.show(main.bitmapDataMaster->getCharaIcon(charaType));
    showCoins(show_.child<TextField>("money_mc/_text"), main.pro->getCharaPoint(charaType, newLv));
    showStars(newLv);
}

/// The new level's own star stays dark: the effect lights it.
void CharaLvUpPop::showStars(int newLv)
{
    constexpr int darkFrame = 1;
    constexpr int litFrame = 2;
    for (int lv = 0; lv <= main.pro->getCharaIkuseiMax(charaType); ++lv) {
        auto* star = stars_mc.findChild<Clip>("star" + std::to_string(lv));
        if (!star) // The master data may know more stars than the layout has room for.
            break;
        // With newLv at 3, stars 0 to 2 are lit, star 3 is dark with the effect placed on it, and
        // the later ones are dark.
        star->holdAt(lv < newLv ? litFrame : darkFrame);
        if (lv == newLv)
            effect_mc.setPosition(star->position());
    }
}

void CharaLvUpPop::call_opened()
{
    RaisingResultPop::call_opened();
    show_.playFrom(2);
    show_.show();
}

void CharaLvUpPop::_close()
{
    RaisingResultPop::_close();
    effect_mc.holdAt(1);
}

} // namespace lunvasso
