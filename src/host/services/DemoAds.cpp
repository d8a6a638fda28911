/*
 * Plays the part of an ad network with cards on the stage. A load fills a slot after a timer;
 * showing an interstitial or video empties its slot and covers the screen, one cover at a time.
 * The subscriptions that belong to a cover live in whileCovered_, so uncover() ends its button,
 * timers and frame counting together. Signals tell the application how each step went.
 */
#include "host/services/DemoAds.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextField.h"
#include "runtime/library/Library.h"
#include "runtime/machine/Device.h"

namespace lunvasso {
namespace {

// At 22 frames a second this is 5 * 22 = 110 frames.
constexpr int videoLength = toInt(DemoAds::videoSeconds * Stage::nominalFrameRate);

Rect screenArea()
{
    return Stage::visibleArea(machine().device.info().screen);
}

std::shared_ptr<Clip> putOnStage(std::string_view layout, std::string name)
{
    auto card = library().make(layout);
    runtime().stage().addChild(card).setName(std::move(name));
    return card;
}

} // namespace

void DemoAds::startBanner(const std::string& /*unitId*/)
{
    load(banner_, bannerLoaded, bannerLoadFailed);
}

void DemoAds::alignBannerAtBottom(Point offset)
{
    // Kept even when no banner is up, so that a later showBanner() uses it.
    bannerOffset_ = offset;
    if (bannerCard_)
        placeBanner();
}

void DemoAds::showBanner(const std::string& /*unitId*/)
{
    // The slot stays loaded after showing; it is the existing card that makes a second call do
    // nothing.
    if (!banner_.isLoaded || bannerCard_)
        return;
    bannerCard_ = putOnStage("DemoBanner", "ad_banner");
    placeBanner();
    // The new banner was added above the cover, so the cover is raised over it again.
    if (coverCard_)
        runtime().stage().raiseToTop(*coverCard_);
}

void DemoAds::startInterstitial(const std::string& /*unitId*/)
{
    load(interstitial_, interstitialLoaded, interstitialLoadFailed);
}

void DemoAds::showInterstitial(const std::string& /*unitId*/)
{
    cover(interstitial_, "DemoInterstitial", "ad_interstitial", interstitialShown, [this] {
        // Uncovering first means a listener to the closed signal finds the screen free for another
        // cover.
        uncover();
        interstitialClosed.send();
    });
}

void DemoAds::startVideo(const std::string& /*unitId*/)
{
    videoStarted_ = true;
}

void DemoAds::loadVideo(const std::string& /*unitId*/)
{
    if (videoStarted_)
        load(video_, videoLoaded, videoLoadFailed);
}

void DemoAds::showVideo()
{
    // Returning here leaves a video that is already running with its frame count intact.
    if (!cover(video_, "DemoVideo", "ad_video", videoShown, [this] { endVideo(rewardFailed); }))
        return;
    videoFrames_ = 0;
    showVideoProgress();
    // Frames are counted, not time, so that the video waits while the application is suspended.
    whileCovered_.push_back(runtime().everyFrame.subscribe([this] {
        if (++videoFrames_ < videoLength)
            return showVideoProgress();
        // This also removes the close button's handler, so a click before the timer fires cannot
        // send rewardFailed as well as rewardGranted.
        whileCovered_.clear();
        whileCovered_.push_back(runtime().timers.after(0, [this] { endVideo(rewardGranted); }));
    }));
}

/// A load that is asked for while one is under way joins that one.
void DemoAds::load(Slot& slot, Signal<>& loaded, Signal<>& failed)
{
    if (slot.loading.isActive())
        return;
    slot.loading = runtime().timers.after(loadMs, [&] {
        // Ended before the signal goes out, so that a listener may ask for a new load at once
        // instead of joining this finished one.
        slot.loading.end();
        // Read when the wait is over, so a change of the setting during the 400 ms still counts.
        slot.isLoaded = machine().settings.flag("adsAvailable");
        (slot.isLoaded ? loaded : failed).send();
    });
}

/// The card's origin is the middle of its bottom edge.
void DemoAds::placeBanner()
{
    const Rect screen = screenArea();
    bannerCard_->child("back").setWidth(screen.width);
    bannerCard_->setPosition(Point{screen.centre().x, screen.bottom()} + bannerOffset_);
}

/// Uses up the loaded ad. False when there is none, or when the screen is covered already.
bool DemoAds::cover(Slot& slot, std::string_view layout, std::string name, Signal<>& shown,
                    std::function<void()> onClose)
{
    if (!slot.isLoaded || coverCard_)
        return false;
    slot.isLoaded = false;
    coverCard_ = putOnStage(layout, std::move(name));

    const Rect screen = screenArea();
    DisplayObject& back = coverCard_->child("back");
    back.setPosition(screen.centre());
    back.setWidth(screen.width);
    back.setHeight(screen.height);

    // Sent from a timer, after the show call has returned. If the cover is closed before that, the
    // signal is dropped with the subscription.
    whileCovered_.push_back(runtime().timers.after(0, [&shown] { shown.send(); }));
    whileCovered_.push_back(coverCard_->child("close_btn")
                                .on(PointerEvent::click, [onClose = std::move(onClose)](
                                                             const PointerEvent&) { onClose(); }));
    return true;
}

void DemoAds::uncover()
{
    whileCovered_.clear();
    coverCard_->removeFromParent();
    coverCard_.reset();
}

void DemoAds::showVideoProgress()
{
    // After 44 frames, 44 / 22 = 2 seconds have gone, so the text is 3 and the bar stands at 44 /
    // 110 = 0.4.
    const int secondsLeft = videoSeconds - toInt(videoFrames_ / Stage::nominalFrameRate);
    auto& countdown = coverCard_->child<TextField>("countdown_text");
    if (const std::string text = std::to_string(secondsLeft); text != countdown.text())
        countdown.setText(text);
    coverCard_->child("progress").setScaleX(static_cast<double>(videoFrames_) / videoLength);
}

void DemoAds::endVideo(Signal<>& outcome)
{
    // The cover goes first, then the reward's outcome is sent, and the closing last.
    uncover();
    outcome.send();
    videoClosed.send();
}

} // namespace lunvasso
