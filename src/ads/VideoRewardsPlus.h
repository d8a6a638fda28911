#pragma once

#include "shell/util/LateCallback.h"

namespace lunvasso {

class Main;
class VideoRewardID;

/// Plays rewarded videos through the ad service and tells the caller how each one ended. It also
/// records which outside video networks the maker allows, though none of them plays anything.
class VideoRewardsPlus {
public:
    using Percent = std::optional<std::string>;

    explicit VideoRewardsPlus(Main& root);
    ~VideoRewardsPlus();

    /// The running game's service.
    static VideoRewardsPlus& getInstance();

    /// Asks the maker for the video networks, and answers isCreated().
    bool create();
    /// Starts a load when it answers false.
    bool isAdAvailable();
    /// The ad service's videos never stop the game.
    bool inPlayingVideo() const { return false; }
    /// False when no video was ready. No report of the ad service leads to onPlayFailed.
    bool playAd(LateCallback<bool> onViewed, LateCallback<> onRewardFailed = {},
                LateCallback<> onPlayFailed = {});

    // The networks. Only the second keeps a record.

    void createVungle(const std::string& /*key*/, const Percent& /*percent*/) {}
    void createMaio(const std::string& key, const Percent& percent);
    void createNend(const std::string& /*key*/, const std::string& /*zone*/,
                    const Percent& /*percent*/)
    {
    }
    bool isCreated() const { return secondNetworkShare_.has_value(); }
    /// In percent; -1 until that network is set up.
    int secondNetworkShare() const { return secondNetworkShare_.value_or(-1); }

private:
    void listenToReports();

    Main& main;
    std::unique_ptr<VideoRewardID> videoNG;
    std::optional<int> secondNetworkShare_;
    bool isVideoReward = false;
    LateCallback<bool> onViewed_;
    LateCallback<> onRewardFailed_;
    LateCallback<> onPlayFailed_;
    std::vector<Subscription> reports_;
};

} // namespace lunvasso
