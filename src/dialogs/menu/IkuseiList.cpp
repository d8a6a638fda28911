/*
 * Keeps one species' row of the menu in step with the game's state. _reload reads the state into
 * fields and redraws the button, the stars and the identity from them, and taps act on those
 * fields without reading the state again. A tap on the button opens a question; its answer comes
 * back through callBack_buy1 for a release or callBack_buy2 for a level. Both end in pay, which
 * has the whole menu reload.
 */
#include "dialogs/menu/IkuseiList.h"

#include "dialogs/DialogHost.h"
#include "dialogs/Wording.h"
#include "dialogs/menu/MenuPop.h"
#include "runtime/display/TextField.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/MyFuncs.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr double silhouetteLightness = 0.5;
constexpr int darkStarFrame = 1;
constexpr int litStarFrame = 2;

} // namespace

IkuseiList::IkuseiList(Main& root, DialogHost& host, MenuPop& window, int species)
    : ListRow("IkuseiList", root, host, window), charaType(species),
      _charaName(speciesTitle(*root.pro, species)),
      _charaLvMax(root.pro->getCharaIkuseiMax(species))
{
}

void IkuseiList::_init()
{
    child("haikei").hide();
    taps.watch(*main.myClickManager, buy_btn, [this] { tapButton(); });
    taps.watch(*main.myClickManager, icon.holder(), [this] { tapIcon(); });
    _reload();
}

bool IkuseiList::isExistNotice()
{
    // The flag is worked out only in _reload, so asking for the notice also redraws the row.
    _reload();
    return isShowNoticeFlg;
}

void IkuseiList::_reload()
{
    const StatusManager& stm = *main.stm;
    _charaLv = stm.getCharaLv(charaType);
    _releasedFlg = stm.isCharaReleased(charaType);
    _registeredFlg = stm.isCharaZukanRegistered(charaType);
    // A released species costs the step up from its present level, any other its release.
    _useMoney = _releasedFlg ? main.pro->getCharaIkuseiPoint(charaType, _charaLv)
                             : main.pro->getCharaReleasePoint(charaType);
    // At the top level nothing can be bought, whatever the price; below it, money equal to the
    // price is enough.
    _buyableFlg = !isTopLevel() && _useMoney <= stm.money();
    isShowNoticeFlg = _buyableFlg;

    showButton();
    showLevel();
    showIdentity();
}

std::string_view IkuseiList::buttonLabel() const
{
    // Tested first, since at the top level _buyableFlg is false and the row would otherwise look
    // merely too expensive.
    if (isTopLevel())
        return "FRAME_LVMAX";
    if (_releasedFlg)
        return _buyableFlg ? "FRAME_RELEASE_ACTIVE" : "FRAME_RELEASE_DEACTIVE";
    return _buyableFlg ? "FRAME_UNRELEASE_ACTIVE" : "FRAME_UNRELEASE_DEACTIVE";
}

void IkuseiList::showButton()
{
    buy_btn.holdAt(buttonLabel());
    auto& price = buy_btn.child<TextField>("money_text");
    showCoins(price, _useMoney);
    price.setVisible(_useMoney > 0 && !isTopLevel());
}

void IkuseiList::showLevel()
{
    child("unreleased_mc").setVisible(!_releasedFlg);
    // Levels count from 0, so there is one star more than the top level's number. With _charaLvMax
    // at 5 and _charaLv at 2, stars 0 to 5 are visited and 0 to 2 are lit.
    for (int starNo = 0; starNo <= _charaLvMax; ++starNo) {
        // The master data may know more stars than the row has room for.
        if (auto* star = findChild<Clip>("star" + std::to_string(starNo))) {
            star->setVisible(_releasedFlg);
            star->holdAt(starNo <= _charaLv ? litStarFrame : darkStarFrame);
        }
    }
    child("money_mc").setVisible(_releasedFlg);
    auto& earnings = child<TextField>("money_mc/money_text");
    if (_releasedFlg || _buyableFlg)
        showCoins(earnings, main.pro->getCharaPoint(charaType, _charaLv));
    else
        earnings.setText("");
}

void IkuseiList::showIdentity()
{
    auto& name = child<TextField>("name_text");
    name.setVisible(_releasedFlg);
    name.setText(_registeredFlg ? _charaName : "?????");

    const BitmapDataMaster& bitmaps = *main.bitmapDataMaster;
    icon.show(_registeredFlg ? bitmaps.getCharaIcon(charaType)
                             : bitmaps.getCharaIconNone(charaType));
    // A silhouette does not react to the finger, which would take its paleness away.
    main.myClickManager->setClickFlg(icon.holder(), _registeredFlg);
    icon.holder().setColorTransform(
        MyFuncs::getColorTransform_Lightness(_registeredFlg ? 0 : silhouetteLightness));
}

void IkuseiList::tapButton()
{
    if (isTopLevel())
        return;
    if (_buyableFlg && _releasedFlg)
        scene.openIkuseiKakuninPop2(charaType, false, [this] { callBack_buy2(); });
    else if (_buyableFlg)
        scene.openIkuseiKakuninPop(charaType, [this] { callBack_buy1(); });
    // Reached without a question too: when the money falls short, the click is all that happens.
    main.soundMaster->playSE(SoundMaster::SE_Click);
}

void IkuseiList::tapIcon()
{
    if (!_registeredFlg)
        return;
    scene.openCharaDetailPop(charaType);
    main.soundMaster->playSE(SoundMaster::SE_Click);
}

void IkuseiList::callBack_buy1()
{
    main.stm->saveCharaReleased(charaType);
    scene.openShinshuReleasePop(charaType);
    pay();
}

void IkuseiList::callBack_buy2()
{
    // Saved before the dialog opens, because CharaLvUpPop reads the new level from StatusManager
    // in its _open.
    main.stm->saveCharaLv(charaType, _charaLv + 1);
    scene.openCharaLvUpPop(charaType);
    pay();
}

void IkuseiList::pay()
{
    // _useMoney still holds the price of what was just bought, since saving does not change it and
    // only _reload does. The reload must therefore follow the payment, or the price of the next
    // step would be taken.
    scene.addMoneyBoard(-_useMoney);
    menu._reload();
}

} // namespace lunvasso
