/*
 * Places an ad page on the screen and decides when it loads and when it shows. A frame needs a
 * place before _start(); after that the tick loads pages, and each completion is judged before the
 * page may appear. StartFlg says that the frame is wanted, chudanFlg that it is interrupted, and
 * ngFlg how the last page turned out, and showing depends on all three.
 */
#include "ads/surfaces/Ad.h"

#include "ads/AdManager.h"
#include "ads/requests/AD_NG.h"
#include "ads/requests/Query.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Console.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/util/Platform.h"

#include <stdexcept>

namespace lunvasso {
namespace {

constexpr int shortestReloadSeconds = 30;
constexpr int reload_sec_ng = 10; ///< Ticks after which a failed page is tried again.
constexpr double tickMs = 1000;
constexpr double parked = -1000;
constexpr double hiddenY = -2000;
// A corner further left or higher than this counts as no place. Slightly negative corners must
// pass, because a bar on a display larger than the stage starts outside the stage.
constexpr double farthestPlace = -200;

} // namespace

Ad::Ad(Main& root, AdManager& ads, std::string address, int reloadSeconds, int pageWidth,
       int pageHeight)
    : AdPage(std::move(address), hiddenY), main(root), adManager(ads), reload_sec(reloadSeconds),
      url_width(pageWidth), url_height(pageHeight)
{
    if (reload_sec < shortestReloadSeconds)
        throw std::logic_error("AD ERROR:リロード秒数は30秒以上にしてください");
    // The corner lies beyond farthestPlace and the size is empty, so _start() refuses until a
    // position has been set.
    area = {parked, parked, 0, 0};
    _createWebView();
    setViewport({parked, parked, static_cast<double>(url_width), static_cast<double>(url_height)});
}

Subscription Ad::addEventListener(std::string_view type, std::function<void()> listener)
{
    return listeners_[std::string(type)].subscribe(std::move(listener));
}

bool Ad::hasEventListener(std::string_view type) const
{
    const auto found = listeners_.find(type);
    return found != listeners_.end() && found->second.hasListeners();
}

void Ad::dispatchEvent(std::string_view type)
{
    if (const auto found = listeners_.find(type); found != listeners_.end())
        found->second.send();
}

void Ad::_set_position(const DisplayObject& placeholder)
{
    const Point corner = MyUtil::getGlobalPoint(placeholder);
    place({corner.x, corner.y, placeholder.width(), placeholder.height()});
}

void Ad::_setOnlyStageHeader()
{
    placeBar(0, 0);
}

void Ad::_setOnlyStageFotter()
{
    placeBar(0, Main::stageHeight - barHeight);
}

void Ad::_setOnlyDisplayHeader()
{
    placeBar(-displayMargin().x, -displayMargin().y);
}

void Ad::_setOnlyDisplayFotter()
{
    _setOnlyDisplayBanner(-displayMargin().x);
}

void Ad::_setOnlyDisplayBanner(double x)
{
    placeBar(x, Main::stageHeight + displayMargin().y - barHeight);
}

void Ad::_setStageHeader()
{
    _setOnlyStageHeader();
    _reload_sec_over();
}

void Ad::_setStageFotter()
{
    _setOnlyStageFotter();
    _reload_sec_over();
}

void Ad::_setDisplayHeader()
{
    _setOnlyDisplayHeader();
    _reload_sec_over();
}

void Ad::_setDisplayFotter()
{
    _setOnlyDisplayFotter();
    _reload_sec_over();
}

void Ad::_setDisplayBanner(double x)
{
    _setOnlyDisplayBanner(x);
    _reload_sec_over();
}

void Ad::_reload_sec_over()
{
    if (!holdsGoodPage() || timerCnt >= reload_sec)
        _reload();
}

void Ad::_start(const DisplayObject* placeholder)
{
    if (placeholder)
        _set_position(*placeholder);
    // loadsInPlace() uses the list without a check, so a frame must not start without it.
    if (!adManager.adNG)
        throw std::logic_error("no adNG!!!!!!!!!!!!!!");
    if (!hasPlace()) {
        machine().console.log("ad frame: not started, it has no place yet");
        return;
    }

    StartFlg = true;
    start_reload_flg = true;
    if (!holdsGoodPage())
        _reload();
    else if (chudanFlg)
        hide();
    else
        showUnlessCovered();
    startTick();
}

void Ad::_start_no_reload(const DisplayObject* placeholder)
{
    _start(placeholder);
    // _start() turns the flag on, so it can be cleared only afterwards.
    start_reload_flg = false;
}

void Ad::_stop()
{
    StartFlg = false;
    chudanFlg = false;
    hide();
}

void Ad::_chudan()
{
    hide();
    if (timerFlg())
        chudanFlg = true;
}

void Ad::_onActive()
{
    chudanFlg = false;
    if (is_start())
        show();
    else if (StartFlg && ngFlg == Verdict::Failed)
        _reload();
    // tick() ends its own timer while main.chudanFlg is set, so a frame that was ticking before
    // has to be started again here.
    if (hasTicked_)
        startTick();
}

void Ad::onPageCompleted()
{
    // A failed verdict outlasts a late completion, so an error page does not appear.
    if (ngFlg == Verdict::Failed)
        return hideView();
    // Once compFlg is set, a completion without a title changes nothing: the verdict and timeStamp
    // stay as they were.
    if (compFlg && webView->title().empty())
        return;
    if (hasErrorTitle(0))
        return fail();

    adManager.checkOKFlg = true;
    ngFlg = Verdict::Good;
    compFlg = true;
    timeStamp = wallSeconds();
    // A page may complete after _stop() or during an interruption. It is then marked good but kept
    // hidden.
    if (StartFlg && timerFlg() && !chudanFlg)
        showUnlessCovered();
    else
        hide();
}

void Ad::onPageFailed()
{
    dispatchEvent(DISPLAY_NG);
}

void Ad::onLocationChanging(WebView::Navigation& navigation)
{
    if (loadsInPlace(navigation.address) || !isClickThrough(navigation.address))
        return;
    // Cancelling keeps the ad page in the frame while the address opens in the browser.
    navigation.cancelled = true;
    dispatchEvent(CLICK);
    MyUtil::webOpen(navigation.address);
}

void Ad::place(const Rect& rect)
{
    setWholeArea(rect);
    if (area.width != url_width || area.height != url_height)
        machine().console.log("ad frame: placed at another size than its page's");
    // The bare view calls are used here, so moving a frame sends no DISPLAY_OK or DISPLAY_NG.
    if (is_start() && !chudanFlg)
        showView();
    else
        hideView();
}

void Ad::placeBar(double x, double y)
{
    place({x, y, static_cast<double>(main.displayWidth), barHeight});
}

Point Ad::displayMargin() const
{
    // The surplus is shared between both sides: a display 100 units wider than the stage gives 50,
    // which puts its left edge at x = -50.
    return {(main.displayWidth - Main::stageWidth) / 2.0,
            (main.displaynHeight - Main::stageHeight) / 2.0};
}

bool Ad::hasPlace() const
{
    return area.x >= farthestPlace && area.y >= farthestPlace && !area.isEmpty();
}

bool Ad::isCovered() const
{
    // The first three cover either kind of frame, the last one only an ordinary frame.
    return adManager._is_disp_clickReword() || adManager._is_disp_jishaZengamen() ||
           adManager._is_disp_jishaWall() ||
           (adManager._is_disp_interAdMC() && shurui == Kind::Ordinary);
}

bool Ad::loadsInPlace(const std::string& address) const
{
    const auto& fragments = adManager.adNG->get_ng_list();
    // While the list is empty every address loads in place, so no click leaves the frame.
    return fragments.empty() || address == adUrl ||
           std::ranges::any_of(fragments, [&](const std::string& entry) {
               const std::string fragment = MyUtil::trim(entry);
               // A blank entry has to be skipped, because an empty fragment is found in every
               // address and would turn all clicks into loads.
               return !fragment.empty() && address.find(fragment) != std::string::npos;
           });
}

void Ad::showUnlessCovered()
{
    if (isCovered())
        _chudan();
    else
        show();
}

void Ad::show()
{
    showView();
    dispatchEvent(DISPLAY_OK);
}

void Ad::hide()
{
    hideView();
    dispatchEvent(DISPLAY_NG);
}

void Ad::startTick()
{
    hasTicked_ = true;
    // A running timer is kept, so repeated starts neither shift the beat nor double the count.
    if (!timerFlg())
        timer = runtime().timers.every(tickMs, [this] { tick(); });
}

void Ad::tick()
{
    if (main.chudanFlg)
        return timer.end();

    ++timerCnt;
    // With reload_sec at 30, a failed page is tried again once 10 ticks have been counted, and a
    // good one is replaced at 30, provided that the frame is started and start_reload_flg is set.
    if (ngFlg == Verdict::Failed) {
        if (timerCnt < reload_sec_ng)
            return;
        // The verdict is cleared before loading, since onPageCompleted() would otherwise hide the
        // new page as failed.
        ngFlg = Verdict::None;
    } else if (timerCnt < reload_sec || !StartFlg || (!start_reload_flg && holdsGoodPage())) {
        return;
    }
    timerCnt = 0;
    loadPage(queryPart("ad_id", adManager.ad_id));
}

} // namespace lunvasso
