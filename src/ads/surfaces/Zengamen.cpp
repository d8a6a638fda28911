/*
 * Shows the full-screen ad and races its page against a three-second timer. _start joins the root,
 * shows the loading clip and starts the page; _complete, _error or the timer then ends the wait.
 * These outcomes are passed on to the root, normally after this clip has settled its own state.
 */
#include "ads/surfaces/Zengamen.h"

#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/util/Platform.h"

namespace lunvasso {
namespace {

constexpr double loadLimitMs = 3000;
constexpr int pageX = 80;
constexpr int pageY = 438;

std::string pageAddress(const HouseAdSite& site)
{
    const Size visible = visibleSize();
    return MyUtil::makerAddress(site.domain, "/app_cm/300x250_disp_ver2.php") +
           "?app_id=" + std::to_string(site.appID) + queryPart("d_h", toInt(visible.height)) +
           queryPart("d_w", toInt(visible.width)) + queryPart("v_no", site.vNo) +
           queryPart("airVer", runtimeVersionNumber());
}

} // namespace

Zengamen::Zengamen(Main& root, const HouseAdSite& site, int kind)
    : Clip("Zengamen"), adZengamen(*this, pageAddress(site)), oya(root)
{
    // Kind 1 gets frame 1; kind 2, or any other value, gets frame 2.
    ad_waku.holdAt(kind == 0 || kind == 1 ? 1 : 2);
    closing_ = ad_waku.child("close_btn").on(PointerEvent::click, [this](const PointerEvent&) {
        _close_btn();
    });
    ad_waku.hide();
    setPosition(parkingPlace);
    loading.hold();
}

void Zengamen::_start()
{
    adZengamen._set(pageX, pageY);
    show();
    ad_waku.hide();
    loading.show();
    loading.play();
    oya.addChild(shared_from_this());
    // After a failure the clip stays parked, with neither timer nor load.
    if (stat == STAT_FAILED)
        return;

    setPosition({0, 0});
    // The limit comes first, because the page may report before its start returns.
    timer = runtime().timers.after(loadLimitMs, [this] { giveUpWaiting(); });
    adZengamen._start();
}

void Zengamen::giveUpWaiting()
{
    try {
        // Closes as the close button does, with code 0, and does not mark a failure, so a later
        // start may try again. If closing throws, the ad is marked failed and removed.
        call_zengamen_stop(0);
    } catch (const std::exception&) {
        stat = STAT_FAILED;
        _remove();
    }
}

void Zengamen::_complete()
{
    ad_waku.show();
    // Otherwise a page that loaded in one second would still be closed at three.
    timer.end();
    loading.hide();
    loading.hold();
    stat = STAT_LOADED;
    setPosition({0, 0});
    oya.call_zengamen_ok();
}

void Zengamen::_error()
{
    stat = STAT_FAILED;
    timer.end();
    setPosition(parkingPlace);
    adZengamen._stop();
    oya.call_zengamen_ng();
}

void Zengamen::call_zengamen_stop(int code)
{
    timer.end();
    removeFromParent();
    hide();
    setPosition(parkingPlace);
    loading.hold();
    adZengamen._stop();
    oya.call_zengamen_stop(code);
}

void Zengamen::_remove()
{
    // The subscription is made only in the constructor, so the close button stays dead after this.
    closing_.end();
    timer.end();
    adZengamen._stop();
    removeFromParent();
}

} // namespace lunvasso
