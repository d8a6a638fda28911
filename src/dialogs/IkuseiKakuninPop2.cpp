/*
 * Fills the star dialog from the species' current level at each opening: icon, price, name and the
 * earnings before and after. The offer is then fixed to coins.
 */
#include "dialogs/IkuseiKakuninPop2.h"

#include "dialogs/Wording.h"
#include "runtime/display/TextField.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/util/CoinText.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

constexpr auto offerForCoins = "要培育这个熊猫吗？";

} // namespace

IkuseiKakuninPop2::IkuseiKakuninPop2(Main& root, DialogHost& host)
    : PurchasePop("IkuseiKakuninPop2", root, host)
{
}

void IkuseiKakuninPop2::_open()
{
    PurchasePop::_open();
    const Pro& pro = *main.pro;
    // At level 2, the price and the first amount are those for level 2, and the second amount is
    // that for level 3.
    const int starLv = main.stm->getCharaLv(charaType);
    showOffer(main.bitmapDataMaster->getCharaIcon(charaType),
              pro.getCharaIkuseiPoint(charaType, starLv));
    _in.child<TextField>("name_text").setText(speciesTitle(pro, charaType));
    showCoins(_in.child<TextField>("beforePoint_text"), pro.getCharaPoint(charaType, starLv));
    showCoins(_in.child<TextField>("afterPoint_text"), pro.getCharaPoint(charaType, starLv + 1));
    showCoinOffer();
}

/// A star is sold for coins only, whatever the layout shows.
void IkuseiKakuninPop2::showCoinOffer()
{
    // Done at each opening without looking at isRewardVideoFlg, so setting that flag cannot bring
    // the video button back.
    _in.child("rewardbtn").hide();
    _in.child<TextField>("setsumei_text").setText(offerForCoins);
    _in.child("buy_btn").show();
}

} // namespace lunvasso
