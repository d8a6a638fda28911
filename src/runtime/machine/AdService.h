#pragma once

#include "runtime/Geometry.h"
#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

/// Loads ads and shows them above the application. Reports arrive between frames, never inside a
/// call.
class AdService {
public:
    virtual ~AdService() = default;

    virtual void startBanner(const std::string& unitId) = 0;
    /// At the bottom edge of the screen, centred, and moved by the offset.
    virtual void alignBannerAtBottom(Point offset) = 0;
    virtual void showBanner(const std::string& unitId) = 0;
    Signal<> bannerLoaded;
    Signal<> bannerLoadFailed;

    virtual void startInterstitial(const std::string& unitId) = 0;
    virtual void showInterstitial(const std::string& unitId) = 0;
    Signal<> interstitialLoaded;
    Signal<> interstitialLoadFailed;
    Signal<> interstitialShown;
    Signal<> interstitialClosed;

    virtual void startVideo(const std::string& unitId) = 0;
    /// The empty id stands for the unit that was started.
    virtual void loadVideo(const std::string& unitId) = 0;
    virtual bool isVideoReady() const = 0;
    virtual void showVideo() = 0;
    Signal<> videoLoaded;
    Signal<> videoLoadFailed;
    Signal<> videoShown;
    Signal<> videoClosed;
    /// Either may come before or after the close.
    Signal<> rewardGranted;
    Signal<> rewardFailed;
};

} // namespace lunvasso
