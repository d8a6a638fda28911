#pragma once

#include "scene/SceneMember.h"
#include "shell/util/LateCallback.h"

namespace lunvasso {

/// The two buttons that trade a video for a reward: the header's for a fever, of which the first
/// two are free, and the footer's for a full stock of bamboo. Each explains itself until its first
/// video has been watched.
class RewardVideos : SceneMember {
public:
    static constexpr int freeFevers = 2;

    using SceneMember::SceneMember;

    void _start();

    /// False when no video could be started.
    bool playVideoReward(LateCallback<bool> onViewed);
    void onFerverAdReward(bool viewed);
    void onSasaAdReawrd(bool viewed);
    // These two word the failure dialog without opening it: no video yet, and not so soon again.
    void setRewardFaildTipFailed();
    void setRewardTimeNoEndTips();

    /// No fever video has been rewarded yet.
    static bool isFirstViewTipsFerver();
    /// Milliseconds until the next fever video may be watched; 0 or less when it may be now.
    double feverCooldownLeft() const;

private:
    static bool isFirstViewTipsSasa();

    void _adMovie_btn_fever();
    void _adMovie_btn_sasa();
    void askForFever();
    void playOrApologise(void (RewardVideos::*reward)(bool));
    void _rewardFailEnd();
    void _rewardAdPlayFail();
};

} // namespace lunvasso
