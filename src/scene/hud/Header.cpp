/*
 * Keeps a top bar in step with the game state. The coins change only in _reload, while the forest
 * counts and the fever button are read anew in each step in which the bar is not closed. _init
 * must run first, since it stores the scene and the Main that the other methods read; the scene is
 * only looked at, never changed.
 */
#include "scene/hud/Header.h"

#include "ads/AdManager.h"
#include "runtime/Value.h"
#include "scene/TitleScene.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/MyFuncs.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr StoredNumber seenMoreGames{"getmoregames", "count"};
constexpr int minutesAndSeconds = 1;
constexpr int darkBoardFrame = 2;

} // namespace

Header::Header() : SlidingClip("Header", Axis::Y)
{
    child("haikei").removeFromParent();
    setDeaf(true);
    for (TextField* text : {&money_text, &num_text, &num_text2})
        text->setDeaf(true);
    feverTime_board.ignorePointer();
}

void Header::_init(Main& main, const TitleScene& scene)
{
    scene_ = &scene;
    // Raised by its own lower bound, the closed bar has its lowest edge where its origin stands
    // when open.
    initSlide(main, y() - localBounds().bottom());
    main.myClickManager->addEventListener(jisha_btn, [this] { _jisha_btn(); });
    // Without this start value the first _reload would compare with 0 and play the coin for money
    // that the player already had.
    money_prev = main.stm->money();
    jisha_btn.hide();
    reddot.hide();
}

void Header::_open()
{
    SlidingClip::_open();
    _reload();
    readMoreGames();
}

void Header::play_loop()
{
    if (stat() == STAT_CLOSED)
        return;
    SlidingClip::play_loop();
    dispForestCount();
    dispFeverButton();
}

void Header::_reload()
{
    const double money = app().stm->money();
    showCoins(money_text, money);
    // Any difference plays the coin, a loss as well as a gain.
    if (money != money_prev)
        coin_mc.playFrom(2);
    money_prev = money;
    adMovie_btn.holdAt(1);
}

void Header::dispForestCount()
{
    num_text.setText(std::to_string(app().cdm->getLastCharaNum()));
    num_text2.setText(std::to_string(app().pro->getToujouNumMax(app().stm->greenLv())));
}

void Header::dispFeverButton()
{
    const FeverStat fever = scene_->feverStat();
    const bool offered =
        scene_->tutorial.hasEnded() && !isFeverRunning(fever) && fever != FeverStat::FEVER_STAT_SET;
    const double timeLeft = scene_->videos.feverCooldownLeft();
    // Waiting implies offered, so the countdown never stands without its button.
    const bool waiting = offered && timeLeft > 0 && !RewardVideos::isFirstViewTipsFerver();
    adMovie_btn.setVisible(offered);
    feverTime_board.setVisible(waiting);
    // The hidden board keeps its old text and colours; they are set again in the same step that
    // shows it.
    if (!waiting)
        return;

    time_text.setText(MyFuncs::TimeGetTimeString(timeLeft, minutesAndSeconds));
    const bool overMenu = scene_->dialogs.isMenuActive();
    feverTime_board.holdAt(overMenu ? darkBoardFrame : 1);
    const Color color = overMenu ? textColorWhite : textColorGray;
    time_text.setTextColor(color);
    ato_text.setTextColor(color);
}

void Header::readMoreGames()
{
    getMoreGamesOnlineNum = Value(AdManager::remoteValue("getmoregames").value_or("")).toInt();
    // No stored number reads as -1, so even an online number of 0 would count as new.
    showRedDot(getMoreGamesOnlineNum > seenMoreGames.read().value_or(-1));
}

void Header::_jisha_btn()
{
    if (!_isActive())
        return;
    app().adManager->_start_jishaWall();
    app().soundMaster->playSE(SoundMaster::SE_Click);
    AdManager::sendEvent("getmoregames_click", reddot.isVisible() ? "red" : "initiative");
    // From here on the comparison in readMoreGames fails until a higher number comes.
    seenMoreGames.write(getMoreGamesOnlineNum);
}

} // namespace lunvasso
