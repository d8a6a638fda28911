// The ad manager's dealings with the ad service: banner, interstitial and rewarded video.

#include "ads/AdManager.h"

#include "runtime/Runtime.h"
#include "runtime/machine/AdService.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Services.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "shell/util/Platform.h"

#include <utility>

namespace lunvasso {
namespace {

AdService& service()
{
    return runtime().services().ads();
}

/// Takes one retry. With none left it answers false and refills the count for the next time.
bool takeRetry(int& retriesLeft)
{
    // Three failures in a row take the count from 3 to 0, each loading again. The fourth finds 0,
    // loads nothing and leaves 3 behind for a later failure.
    if (retriesLeft <= 0) {
        retriesLeft = AdManager::AdRetryCountMax;
        return false;
    }
    --retriesLeft;
    return true;
}

} // namespace

void AdManager::initBannerFirst()
{
    // Old subscriptions go first, so that a second call does not handle each report twice. The new
    // ones are in place before the load starts, so that an early report is not missed.
    bannerReports_.clear();
    bannerReports_.push_back(service().bannerLoaded.subscribe([this] { BannerLoadedCallback(); }));
    bannerReports_.push_back(
        service().bannerLoadFailed.subscribe([this] { BannerLoadFailCallback(); }));
    loadBanner();
}

void AdManager::loadBanner()
{
    service().startBanner(bannerUnitId);
    service().alignBannerAtBottom({0, 0});
}

void AdManager::BannerLoadedCallback()
{
    bannerRetryCount = AdRetryCountMax;
    showBanner();
}

void AdManager::reloadBanner()
{
    if (takeRetry(bannerRetryCount))
        loadBanner();
}

void AdManager::showBanner()
{
    // Each successful load leads here, but the flag lets the first one alone through.
    if (std::exchange(isCalledShowBanner, true))
        return;
    sendEvent("banner_show");
    service().showBanner(bannerUnitId);
}

void AdManager::initIntersitial()
{
    auto& reports = interstitialReports_;
    reports.clear();
    reports.push_back(
        service().interstitialClosed.subscribe([this] { intersitialCloseCallback(); }));
    reports.push_back(
        service().interstitialLoadFailed.subscribe([this] { intersitialLoadFailedCallback(); }));
    reports.push_back(
        service().interstitialLoaded.subscribe([this] { intersitialLoadSuccCallback(); }));
    loadIntersitial();
}

void AdManager::loadIntersitial()
{
    service().startInterstitial(intersUnitId);
}

void AdManager::intersitialLoadSuccCallback()
{
    intersitialRetryCount = AdRetryCountMax;
    isIntersitialReady = true;
}

void AdManager::retryLoadIntersitial()
{
    // The ad was shown or failed to load, so the flag drops even when no retry is left.
    isIntersitialReady = false;
    if (takeRetry(intersitialRetryCount))
        loadIntersitial();
}

bool AdManager::isIntersitialReadyL1()
{
    if (!isIntersitialReady)
        loadIntersitial();
    // Read again, since a report that arrives while the load is being started changes the flag.
    return isIntersitialReady;
}

bool AdManager::UIShowInterAds(LateCallback<> onClosed, int /*source*/)
{
    if (!inersitialAdSwitch)
        return false;
    // Either limit is enough: with the defaults, the fifth trigger, or 180,000 ms since the last
    // close. Before the first close the wait counts from the clock's zero. The count is cleared at
    // the close, so a due trigger that finds no ad leaves the next one due too.
    ++needShowInersAdsCount;
    const double waitedMs = machine().clock.elapsedMs() - lastShowInterAdsTime;
    const bool due = needShowInersAdsCount >= showInterAdsTimesServer ||
                     waitedMs >= showInterAdsSpanTimeServer * 1000.0;
    return due && showIntersitial(std::move(onClosed));
}

bool AdManager::showIntersitial(LateCallback<> onClosed)
{
    onInterAdsCloseCallback = std::move(onClosed);
    if (!isIntersitialReadyL1()) {
        if (!isAndroid())
            sendEvent("inter_show", "fail");
        return false;
    }
    sendEvent("inter_show", "success");
    BreakSound();
    allowWindow(false);
    service().showInterstitial(intersUnitId);
    return true;
}

void AdManager::intersitialCloseCallback()
{
    onInterAdsCloseCallback();
    ReplaySound();
    // The refill makes sure that the call below loads the next ad; it leaves 2 of the 3 retries.
    intersitialRetryCount = AdRetryCountMax;
    retryLoadIntersitial();
    // The pacing span runs from the close, not from the opening.
    interAdRecordTime();
    needShowInersAdsCount = 0;
    allowWindow(true);
}

void AdManager::interAdRecordTime()
{
    lastShowInterAdsTime = machine().clock.elapsedMs();
}

void AdManager::initReward()
{
    // Every retry comes through here again. Without this check each would add another pair of
    // handlers, and one failure would then take several retries.
    if (videoReports_.empty()) {
        videoReports_.push_back(service().videoLoadFailed.subscribe([this] { VideoLoadFail(); }));
        videoReports_.push_back(service().videoLoaded.subscribe([this] { VideoLoadSucc(); }));
    }
    service().startVideo(videoUnitId);
    loadReward();
}

void AdManager::loadReward()
{
    service().loadVideo("");
}

void AdManager::retryLoadRewardVideo()
{
    if (takeRetry(rewardRetryCount))
        initReward();
}

// More than a query: a false answer also sends an event, refills the retries and starts a load, so
// it suits a button press rather than a check on each frame.
bool AdManager::isVideoReady()
{
    if (service().isVideoReady())
        return true;
    sendEvent("reward_btn_click", "fail");
    rewardRetryCount = AdRetryCountMax;
    retryLoadRewardVideo();
    return false;
}

void AdManager::showReward()
{
    sendEvent("reward_btn_click", "success");
    service().showVideo();
    BreakSound();
    allowWindow(false);
}

// No subscription here leads to this method. Whoever plays the video has to call it, or the sound
// stays paused and the window's rules stay off.
void AdManager::videoClosed()
{
    rewardRetryCount = AdRetryCountMax;
    retryLoadRewardVideo();
    ReplaySound();
    allowWindow(true);
}

void AdManager::BreakSound()
{
    // A flag, not a count: one ReplaySound ends the hold however many breaks came before it.
    holdsSound_ = true;
    main.soundMaster->chudanBGM();
    main.soundMaster->chudanSEAll();
}

void AdManager::ReplaySound()
{
    holdsSound_ = false;
    main.soundMaster->rePlayBGM();
    main.soundMaster->rePlaySEAll();
}

} // namespace lunvasso
