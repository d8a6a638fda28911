/*
 * Runs the two video buttons, from the press to the reward or the failure dialog. A press leads to
 * the explaining dialog until a first video has been rewarded, and after that straight to
 * playVideoReward. The service then reports through one of three callbacks: viewed, closed early
 * or failed to play. All failures share one dialog, so its tip is set before it is opened.
 */
#include "scene/play/RewardVideos.h"

#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "scene/TitleScene.h"
#include "scene/hud/Footer.h"
#include "scene/hud/Header.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr StoredNumber feverVideoSeen{"isfirstviewtips_ferver", "firstflagferver"};
constexpr StoredNumber sasaVideoSeen{"isfirstviewtips_sasa", "firstflagsasa"};

constexpr std::string_view notReadyTip = "视频正在赶来的路上，请稍后再试";
constexpr std::string_view coolingDownTip = "视频还在赶来的路上，请在倒计时结束后再来哟～";
constexpr std::string_view closedEarlyTip = "未完整播放视频，奖励获取失败";
constexpr std::string_view playFailedTip = "视频播放失败，请稍后再试";

bool isSet(const StoredNumber& flag)
{
    return flag.read() == 1;
}

// Writes only the first time, so later rewards leave the store alone.
void setOnce(const StoredNumber& flag)
{
    if (!isSet(flag))
        flag.write(1);
}

} // namespace

void RewardVideos::_start()
{
    MyClickManager& input = *main.myClickManager;
    input.addEventListenerDown(scene.hud.footer.adMovie_btn, [this] { _adMovie_btn_sasa(); });
    input.addEventListenerDown(scene.hud.header.adMovie_btn, [this] { _adMovie_btn_fever(); });
}

bool RewardVideos::isFirstViewTipsFerver()
{
    return !isSet(feverVideoSeen);
}

bool RewardVideos::isFirstViewTipsSasa()
{
    return !isSet(sasaVideoSeen);
}

double RewardVideos::feverCooldownLeft() const
{
    // The waiting time less what has passed since the last rewarded video: of 60000 ms, 20000 ms
    // after the video leave 40000, and 70000 ms after it leave -10000, which counts as ready.
    return main.adManager->rewardVideoSpanTime - (stm.nowTime() - stm.lastAdMoviePlayTime());
}

void RewardVideos::_adMovie_btn_fever()
{
    if (scene.levelUp.isRunning())
        return;
    playSE(SoundMaster::SE_FeverBtn);
    askForFever();
    // The hint goes after the first press, whatever askForFever made of it.
    if (main.adManager->isFirstFerverClick) {
        main.adManager->save_first_ferverClick();
        scene.hud.setYindaoTipsShow(false);
    }
}

void RewardVideos::askForFever()
{
    // The order of the cases matters: a total of 0 or 1 gives a free fever, then comes the
    // explanation, then the waiting time, and only then a video. A free fever does not set the
    // time from which the wait is counted.
    if (main.adManager->ferverTimesTotal < freeFevers) {
        scene.fever.makeDue();
    } else if (isFirstViewTipsFerver()) {
        scene.dialogs.openAdMoviePop(scene.hud.header.adMovie_btn);
    } else if (feverCooldownLeft() > 0) {
        setRewardTimeNoEndTips();
        scene.openAdMovieFailPop();
    } else {
        playOrApologise(&RewardVideos::onFerverAdReward);
    }
}

void RewardVideos::_adMovie_btn_sasa()
{
    if (scene.levelUp.isRunning() || stm.sasaNum() >= Pro::SASA_NUM_MAX)
        return;
    playSE(SoundMaster::SE_Click);
    if (isFirstViewTipsSasa())
        scene.dialogs.openAdMoviePop(scene.hud.footer.adMovie_btn);
    else
        playOrApologise(&RewardVideos::onSasaAdReawrd);
}

void RewardVideos::playOrApologise(void (RewardVideos::*reward)(bool))
{
    // Binding the member function to this object leaves a callback that takes only the viewed
    // flag.
    if (playVideoReward({scene, std::bind_front(reward, this)}))
        return;
    setRewardFaildTipFailed();
    scene.openAdMovieFailPop();
}

bool RewardVideos::playVideoReward(LateCallback<bool> onViewed)
{
    VideoRewardsPlus& service = *main.videoRewards;
    // Checked before the callbacks are handed over, so after false none of them will be called.
    if (service.inPlayingVideo() || !service.isAdAvailable())
        return false;
    service.playAd(std::move(onViewed), LateCallback<>{scene, [this] { _rewardFailEnd(); }},
                   LateCallback<>{scene, [this] { _rewardAdPlayFail(); }});
    return true;
}

void RewardVideos::onFerverAdReward(bool viewed)
{
    if (!viewed)
        return;
    scene.fever.makeDue();
    // Starts the waiting time; only a video that was viewed does so.
    stm.setLastAdMoviePlayTime(stm.nowTime());
    setOnce(feverVideoSeen);
}

void RewardVideos::onSasaAdReawrd(bool viewed)
{
    if (!viewed)
        return;
    // Fills the stock whatever was left in it, and restamps its time as SasaButton does when it
    // spends.
    stm.setSasaNum(Pro::SASA_NUM_MAX);
    stm.setLastSasaNumUpdateTime(stm.nowTime());
    setOnce(sasaVideoSeen);
}

void RewardVideos::setRewardFaildTipFailed()
{
    scene.dialogs.setFailureTip(notReadyTip);
}

void RewardVideos::setRewardTimeNoEndTips()
{
    scene.dialogs.setFailureTip(coolingDownTip);
}

void RewardVideos::_rewardFailEnd()
{
    scene.dialogs.setFailureTip(closedEarlyTip);
    scene.openAdMovieFailPop();
}

void RewardVideos::_rewardAdPlayFail()
{
    scene.dialogs.setFailureTip(playFailedTip);
    scene.openAdMovieFailPop();
}

} // namespace lunvasso
