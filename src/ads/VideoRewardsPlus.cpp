/*
 * Passes a rewarded video between its caller and the ad manager: playAd stores the caller's
 * callbacks and asks for the video, and the ad service's signals run them later. create() sends
 * the network request, whose answer comes back through createMaio, so isCreated() turns true only
 * once a share has been accepted there.
 */
#include "ads/VideoRewardsPlus.h"

#include "ads/AdManager.h"
#include "ads/requests/VideoRewardID.h"
#include "runtime/Runtime.h"
#include "runtime/Value.h"
#include "runtime/machine/AdService.h"
#include "runtime/machine/Services.h"
#include "shell/Main.h"

namespace lunvasso {

VideoRewardsPlus::VideoRewardsPlus(Main& root) : main(root) {}

VideoRewardsPlus::~VideoRewardsPlus() = default;

VideoRewardsPlus& VideoRewardsPlus::getInstance()
{
    return *Main::getInstance().videoRewards;
}

bool VideoRewardsPlus::create()
{
    videoNG = std::make_unique<VideoRewardID>(*this, main);
    return isCreated();
}

bool VideoRewardsPlus::isAdAvailable()
{
    if (runtime().services().ads().isVideoReady())
        return true;
    main.adManager->retryLoadRewardVideo();
    return false;
}

bool VideoRewardsPlus::playAd(LateCallback<bool> onViewed, LateCallback<> onRewardFailed,
                              LateCallback<> onPlayFailed)
{
    // The callbacks are stored before the ready check, so they replace the earlier ones even when
    // the answer is false.
    isVideoReward = false;
    onViewed_ = std::move(onViewed);
    onRewardFailed_ = std::move(onRewardFailed);
    onPlayFailed_ = std::move(onPlayFailed);
    listenToReports();
    if (!main.adManager->isVideoReady())
        return false;
    main.adManager->showReward();
    return true;
}

void VideoRewardsPlus::createMaio(const std::string& key, const Percent& percent)
{
    // The first accepted share stays: after "40", a later "60" changes nothing.
    if (!secondNetworkShare_ && !key.empty() && percent)
        secondNetworkShare_ = Value(*percent).toInt();
}

void VideoRewardsPlus::listenToReports()
{
    // One set of subscriptions is enough, because the handlers read the callback members when a
    // report arrives. A second set would run each callback twice per report.
    if (!reports_.empty())
        return;
    AdService& ads = runtime().services().ads();
    reports_.push_back(ads.videoClosed.subscribe([this] { main.adManager->videoClosed(); }));
    reports_.push_back(ads.rewardGranted.subscribe([this] {
        isVideoReward = true;
        AdManager::sendEvent("reward_show", "success");
        onViewed_(isVideoReward);
    }));
    reports_.push_back(ads.rewardFailed.subscribe([this] {
        AdManager::sendEvent("reward_show", "fail");
        onRewardFailed_();
    }));
}

} // namespace lunvasso
