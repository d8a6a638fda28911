/*
 * Sells the next green level and plays the steps that follow. lvUpAnimeStat carries the sequence:
 * buy() sets BUY, startGaugeUp() moves on to GAUGEUP, stepGauge() ends in STOP, and handOver()
 * returns to NONE. The two operations defined in the constructor are the clips' way in, while
 * play_loop() drives the rest. Until the sequence is over, _reload() leaves the panel as it is.
 */
#include "dialogs/menu/MenuPanel_Green.h"

#include "dialogs/DialogHost.h"
#include "dialogs/Wording.h"
#include "dialogs/menu/MenuPop.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

MenuPanel_Green::MenuPanel_Green(Main& root, DialogHost& host, MenuPop& window)
    : IFMenuPanel("MenuPanel_Green", root, host, window)
{
    defineOperation("startShitajiAnime", [this] { startShitajiAnime(); });
    defineOperation("startGaugeUp", [this] { startGaugeUp(); });
}

bool MenuPanel_Green::isExistNotice()
{
    _reload();
    return _buyableFlg;
}

void MenuPanel_Green::_reload()
{
    // Rewinding the clips now would lose their calls, and leave the menu blocked for good.
    if (lvUpAnimeStat != LVUP_ANIME_STAT_NONE)
        return;

    const Pro& pro = *main.pro;
    const int level = main.stm->greenLv();
    const bool topLevel = level >= pro.greenLvMax();
    _useMoney = pro.getExpLvUp(level);
    _buyableFlg = !topLevel && _useMoney <= main.stm->money();
    gaugeValue = levelFill();

    child<TextField>("toujouNum_text").setText(std::to_string(pro.getToujouNumMax(level)));
    child<TextField>("toujouSpeed_text").setText(multiplierText(pro.getToujouSpeedBairitsu(level)));
    showGauge();
    showOffer(topLevel);
    sitajiAnime_mc.holdAt(1);
}

double MenuPanel_Green::levelFill() const
{
    const int topLevel = main.pro->greenLvMax();
    // Level 3 of 12 gives 0.25. A top level of zero counts as full, which avoids dividing by it.
    return topLevel > 0 ? static_cast<double>(main.stm->greenLv()) / topLevel : 1;
}

void MenuPanel_Green::showGauge()
{
    // Rounded up, so level 1 of 30 (3.33%) reads 4%, and a gauge that is not empty does not read
    // 0%; the bar takes the exact fraction.
    const int percent = toInt(std::ceil(gaugeValue * 100));
    child<TextField>("greenPer_text").setText(std::to_string(percent) + '%');
    bar_.setWidth(gaugeValue * gaugeWidthMax);
}

void MenuPanel_Green::showOffer(bool topLevel)
{
    buyAnime_mc.holdAt(1);
    buyAnime_mc.setVisible(!topLevel);
    showCoins(buyAnime_mc.child<TextField>("_in/money_text"), _useMoney);
    complete_mc.setVisible(topLevel);
    if (topLevel)
        complete_mc.playFrom(2);

    buy_btn.holdAt(_buyableFlg ? "FRAME_ACTIVE" : "FRAME_DEACTIVE");
    if (_buyableFlg)
        main.myClickManager->addEventListener(buy_btn, [this] { buy(); });
    else
        main.myClickManager->removeEventListener(buy_btn);
}

void MenuPanel_Green::buy()
{
    // A closing menu would stop stepping the celebration half way.
    if (!_buyableFlg || !menu._isActive())
        return;
    // Has to be cleared by hand: _reload() is idle during the celebration, and isExistNotice()
    // would go on answering yes.
    _buyableFlg = false;
    main.stm->setGreenLv(main.stm->greenLv() + 1);
    scene.addMoneyBoard(-_useMoney);
    lvUpAnimeStat = LVUP_ANIME_STAT_BUY;
    buyAnime_mc.playFrom(2);
    menu.setCancelCtrl();
    main.myClickManager->removeEventListener(buy_btn);
    main.soundMaster->playSE(SoundMaster::SE_Cash);
}

void MenuPanel_Green::startShitajiAnime()
{
    if (lvUpAnimeStat == LVUP_ANIME_STAT_BUY)
        sitajiAnime_mc.playFrom(2);
}

void MenuPanel_Green::startGaugeUp()
{
    if (lvUpAnimeStat != LVUP_ANIME_STAT_BUY)
        return;
    lvUpAnimeStat = LVUP_ANIME_STAT_GAUGEUP;
    riseCnt_.reset();
    // buy() has already stored the new level, while gaugeValue still holds the old fill. Going
    // from 4 to 5 of 10 therefore spreads 0.1 over 22 frames, about 0.0045 each.
    targetFill_ = levelFill();
    fillStep_ = (targetFill_ - gaugeValue) / GAUGE_UP_CNT_MAX;
    main.soundMaster->playSE(SoundMaster::SE_GaugeMax);
}

void MenuPanel_Green::play_loop()
{
    if (lvUpAnimeStat == LVUP_ANIME_STAT_GAUGEUP)
        stepGauge();
    else if (lvUpAnimeStat == LVUP_ANIME_STAT_STOP && holdCnt_.tick())
        handOver();
}

void MenuPanel_Green::stepGauge()
{
    if (riseCnt_.tick()) {
        lvUpAnimeStat = LVUP_ANIME_STAT_STOP;
        gaugeValue = targetFill_;
    } else {
        // The summed steps can pass the target by a hair, which would round up to 101%.
        gaugeValue = std::min(gaugeValue + fillStep_, targetFill_);
    }
    showGauge();
}

void MenuPanel_Green::handOver()
{
    // The status is cleared last, so a _reload() reached from either call still leaves the clips
    // alone. The block on the menu stays until MenuPop::_open() lifts it.
    menu._close();
    scene.dispGreenLvUp();
    lvUpAnimeStat = LVUP_ANIME_STAT_NONE;
}

} // namespace lunvasso
