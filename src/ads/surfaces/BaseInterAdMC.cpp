/*
 * Decides when the ad window may open and which of its two pages it shows. While the window is
 * closed, countFrame counts towards a page renewal and towards the idle limit. Openings for either
 * reason pass through open, which needs a ready native ad, and _stop hides the window and starts
 * the counting over.
 */
#include "ads/surfaces/BaseInterAdMC.h"

#include "ads/AdManager.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "shell/util/Platform.h"

namespace lunvasso {
namespace {

constexpr int frameReloadSeconds = 3600;
constexpr int firstRenewalSeconds = 60;
constexpr int laterRenewalSeconds = 90;

} // namespace

BaseInterAdMC::BaseInterAdMC(std::string_view layout, Main& root, AdManager& ads,
                             const std::string& url)
    : Clip(layout), ad1(makeFrame(root, ads, url, child("ad_dummy"))),
      ad2(makeFrame(root, ads, url, child("ad_dummy"))), main(root), adManager(ads)
{
    hide();
    hold();
    _ini(child("ad_dummy"));
}

void BaseInterAdMC::_ini(const DisplayObject& placeholder)
{
    for (Ad* frame : {&ad1, &ad2}) {
        frame->shurui = Ad::Kind::OfTheWindow;
        frame->_set_position(placeholder);
    }
    lastCMTime = wallSeconds();
    adChangeCntMax = firstRenewalSeconds * main.fps;
    setHouchiOn(true);
    frames_ = runtime().everyFrame.subscribe([this] { countFrame(); });
}

// Static and given its arguments, because ad1 and ad2 are declared before main and adManager and
// so are built before those members are set.
Ad BaseInterAdMC::makeFrame(Main& root, AdManager& ads, const std::string& url,
                            const DisplayObject& placeholder)
{
    return {root,
            ads,
            url,
            frameReloadSeconds,
            toInt(placeholder.width()),
            toInt(placeholder.height())};
}

void BaseInterAdMC::setSceneChangeOn(bool on)
{
    sceneChangeOn = on;
    if (on)
        return;
    // Switching off drops the changes counted so far; switching on leaves the counts as they are.
    kirikaeCntNow = 0;
    lastCMTime = wallSeconds();
}

void BaseInterAdMC::setHouchiOn(bool on)
{
    houchiOn = on;
    // Dropped first, so that switching on twice does not leave two sets of listeners.
    touches_.clear();
    if (!on) {
        houchiFPSCntNow = 0;
        return;
    }
    for (const auto type : {PointerEvent::move, PointerEvent::press})
        touches_.push_back(main.on(type, [this](const PointerEvent&) { houchiFPSCntNow = 0; }));
}

void BaseInterAdMC::setHouchiDispSec(int seconds)
{
    // Turned into frames at the current rate: 10 seconds at 30 frames per second is 300.
    houchiFPSCntMax = seconds * main.fps;
    lastCMTime = wallSeconds();
}

void BaseInterAdMC::clear()
{
    kirikaeCntNow = 0;
    lastCMTime = wallSeconds();
    houchiFPSCntNow = 0;
}

void BaseInterAdMC::ad_reload()
{
    // The first renewal needs more than 60 seconds of counted frames, later ones more than 90. The
    // page with the older time stamp goes, and ad1 on a tie.
    if (adChangeCntNow <= adChangeCntMax)
        return;
    (ad1.timeStamp > ad2.timeStamp ? ad2 : ad1)._reload();
    adChangeCntNow = 0;
    adChangeCntMax = laterRenewalSeconds * main.fps;
}

void BaseInterAdMC::_stop()
{
    // A closed window keeps its counts, so a needless stop does not delay the idle rule.
    if (!dispFlg)
        return;
    hide();
    ad->_stop();
    dispFlg = false;
    houtiDisp = false;
    clear();
}

void BaseInterAdMC::_stop_and_ad_active()
{
    _stop();
    adManager._adActiveAll();
    adManager.hideNative();
}

void BaseInterAdMC::_tap()
{
    // Read before the stop, which clears houtiDisp; after it the music would stay paused.
    if (houtiDisp)
        main.soundMaster->rePlayBGM();
    _stop_and_ad_active();
}

void BaseInterAdMC::countFrame()
{
    if (main.chudanFlg || dispFlg)
        return;
    ++adChangeCntNow;
    if (houchiFPSCntMax == 0 || !houchiOn)
        return;
    ++houchiFPSCntNow;
    // Equality asks once per idle spell: with a limit of 300 at 30 frames per second, at frame
    // 210. A limit of 90 frames or less never gets this early renewal.
    if (houchiFPSCntNow + reloadLeadSeconds * main.fps == houchiFPSCntMax)
        ad_reload();
    // A refused opening leaves the count alone, so it is tried again on the next frame until it
    // succeeds or a touch resets the count.
    if (houchiFPSCntNow >= houchiFPSCntMax)
        _start_houchi();
}

bool BaseInterAdMC::open(bool idle)
{
    if (adManager.getIsShowingNativeFlg() || !adManager.isNativeReady())
        return false;
    clear();
    houtiDisp = idle;
    adManager.stopHouseAds();
    adManager._adChudanAll();
    if (dispFlg)
        return true;

    chooseFrame();
    dispFlg = true;
    show();
    adManager.showNativeAt(child("nativeSharp"));
    main.raiseToTop(*this);
    // A stop without a tap leaves the listener in place, so it is removed before being added
    // again.
    main.myClickManager->removeEventListener(close_btn);
    main.myClickManager->addEventListener(close_btn, [this] { _tap(); });
    if (idle)
        main.soundMaster->chudanBGM();
    return true;
}

void BaseInterAdMC::chooseFrame()
{
    // A completed page beats an unfinished one, and the newer of two completed pages wins. If
    // neither is complete, ad2 is taken and reloaded.
    const bool firstIsBetter =
        ad1.is_conmplete() && (!ad2.is_conmplete() || ad1.timeStamp > ad2.timeStamp);
    ad = firstIsBetter ? &ad1 : &ad2;
    if (!ad->is_conmplete())
        ad->_reload();
}

} // namespace lunvasso
