/*
 * Shows the wall by moving the clip between the parking place and the origin, while adZengamen
 * loads and places the web page. _start joins the root and starts the page, which reports back
 * through _complete or _error. call_stop parks the clip but keeps the web view, so the next start
 * can show a good page without loading it again.
 */
#include "ads/surfaces/Appjisha.h"

#include "ads/requests/Query.h"
#include "runtime/display/Bitmap.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/util/Platform.h"

namespace lunvasso {
namespace {

constexpr double tallestWall = 1280;
constexpr Size aroundThePage{20, 120};
constexpr int pageWidth = 620;

Size wallSize()
{
    const Size visible = visibleSize();
    // A visible height of 1400 gives a wall of 1280, and the address then asks for a page 1160
    // high.
    return {visible.width, std::min(visible.height, tallestWall)};
}

std::string wallAddress(const HouseAdSite& site)
{
    return MyUtil::makerAddress(site.domain, "/prof/index_ver3.php") +
           "?app_id=" + std::to_string(site.appID) + queryPart("v_no", site.vNo) +
           queryPart("width", pageWidth) +
           queryPart("height", toInt(wallSize().height - aroundThePage.height)) +
           queryPart("airVer", runtimeVersionNumber());
}

} // namespace

Appjisha::Appjisha(Main& root, const HouseAdSite& site, const Pictures& pictures)
    : Clip("Appjisha"), adZengamen(*this, wallAddress(site)), oya(root),
      closing_(
          child("close_btn").on(PointerEvent::click, [this](const PointerEvent&) { _close_btn(); }))
{
    child<Container>("haikei").addNew<Bitmap>(pictures.background);
    child<Container>("close_btn").addNew<Bitmap>(pictures.closeButton);
    child<Container>("moji").addNew<Bitmap>(pictures.title);
    fitToScreen();
    setLoading(false);
    setPosition(parkingPlace);

    // Measured after fitToScreen, which moves and resizes _in; earlier it would give the layout's
    // own size.
    const DisplayObject& page = child("_in");
    adZengamen._set(
        {page.x(), page.y() + oya.y(), roundHalfUp(page.width()), roundHalfUp(page.height())});
}

void Appjisha::_start()
{
    oya.addChild(shared_from_this());
    // Without a web view no page is held, and an old STAT_LOADED would wrongly keep the loading
    // clip hidden.
    if (!adZengamen.hasWebView())
        stat = STAT_NONE;
    setPosition({0, 0});
    setLoading(stat != STAT_LOADED);
    // Comes last, because a page already held calls _complete before this returns.
    adZengamen._start();
}

void Appjisha::_complete()
{
    setLoading(false);
    stat = STAT_LOADED;
    setPosition({0, 0});
}

void Appjisha::call_stop(int code)
{
    setPosition(parkingPlace);
    adZengamen._stop();
    oya.call_appJisha_stop(code);
}

void Appjisha::_remove()
{
    closing_.end();
    adZengamen._stop();
    removeFromParent();
}

void Appjisha::fitToScreen()
{
    const Size size = wallSize();
    // A wall 100 units taller than the stage gives a margin of 50, so the button, title and page
    // move up by 50.
    const Point margin{(size.width - Main::stageWidth) / 2, (size.height - Main::stageHeight) / 2};
    child("close_btn").moveBy({margin.x, -margin.y});
    child("moji").moveBy(margin * -1);

    DisplayObject& page = child("_in");
    page.moveBy(margin * -1);
    page.setWidth(size.width - aroundThePage.width);
    page.setHeight(size.height - aroundThePage.height);
}

void Appjisha::setLoading(bool isLoading)
{
    Clip& loading = child<Clip>("loading");
    loading.setVisible(isLoading);
    if (isLoading)
        loading.play();
    else
        loading.hold();
}

} // namespace lunvasso
