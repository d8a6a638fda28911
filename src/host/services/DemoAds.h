#pragma once

#include "runtime/machine/AdService.h"

namespace lunvasso {

class Clip;

/// An ad service whose ads are cards from the art library, drawn on the stage above the
/// application. Loads take a moment, and all fail when the setting adsAvailable is false. The video
/// grants its reward after five seconds of frames; closed before that, its reward fails.
class DemoAds : public AdService {
public:
    static constexpr double loadMs = 400;
    static constexpr int videoSeconds = 5;

    void startBanner(const std::string& unitId) override;
    void alignBannerAtBottom(Point offset) override;
    void showBanner(const std::string& unitId) override;

    void startInterstitial(const std::string& unitId) override;
    void showInterstitial(const std::string& unitId) override;

    void startVideo(const std::string& unitId) override;
    void loadVideo(const std::string& unitId) override;
    bool isVideoReady() const override { return video_.isLoaded; }
    void showVideo() override;

private:
    struct Slot {
        bool isLoaded = false;
        Subscription loading;
    };

    static void load(Slot& slot, Signal<>& loaded, Signal<>& failed);
    void placeBanner();
    bool cover(Slot& slot, std::string_view layout, std::string name, Signal<>& shown,
               std::function<void()> onClose);
    void uncover();
    void showVideoProgress();
    void endVideo(Signal<>& outcome);

    Slot banner_;
    Slot interstitial_;
    Slot video_;
    bool videoStarted_ = false;
    int videoFrames_ = 0;
    Point bannerOffset_;
    std::shared_ptr<Clip> bannerCard_;
    std::shared_ptr<Clip> coverCard_; ///< The interstitial or the video.
    std::vector<Subscription> whileCovered_;
};

} // namespace lunvasso
