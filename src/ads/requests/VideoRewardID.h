#pragma once

#include "ads/requests/ResendingRequest.h"

namespace lunvasso {

class Main;
class VideoRewardsPlus;

/// Asks the maker which outside video networks the game may use on this platform, and hands their
/// keys and shares to the video service.
class VideoRewardID {
public:
    /// Asks at once.
    VideoRewardID(VideoRewardsPlus& videos, const Main& main);

private:
    bool _complete(const std::string& answer);

    VideoRewardsPlus& videos_;
    ResendingRequest request_;
};

} // namespace lunvasso
