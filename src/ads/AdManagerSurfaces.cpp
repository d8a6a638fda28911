// The ad manager's hold on native ads and on the maker's own surfaces.

#include "ads/AdManager.h"

#include "ads/requests/Query.h"
#include "ads/surfaces/Ad.h"
#include "ads/surfaces/Appjisha.h"
#include "ads/surfaces/InterAdMC.h"
#include "ads/surfaces/Zengamen.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace lunvasso {
namespace {

// The rectangle's page and base size. addRectangle scales the height from these, and the
// interstitial window loads the same page at the base width.
constexpr auto rectanglePage = "_600_500.php";
constexpr int rectangleWidth = 600;
constexpr int rectangleHeight = 500;
constexpr int nativeWideWidth = 150;
constexpr int nativeWideHeight = 90;

} // namespace

void AdManager::showNative(double x, double y, double width, double height)
{
    if (nativeAds)
        nativeAds->show({x, y, width, height});
}

void AdManager::showNativeAt(const DisplayObject& slot)
{
    // Half the stage height is the unit for y: a slot at y = 0 gives 1, one at the middle gives 0
    // and one at the bottom edge gives -1. The slot's y is taken as a stage coordinate. Its x is
    // not used; 0 is passed instead.
    constexpr double middle = Main::stageHeight / 2.0;
    showNative(0, (middle - slot.y()) / middle, slot.width() / Main::stageWidth,
               slot.height() / Main::stageHeight);
}

void AdManager::hideNative()
{
    if (nativeAds)
        nativeAds->hide();
}

void AdManager::useJishaWall(ImagePtr background, ImagePtr closeButton, ImagePtr title)
{
    jishaWall = std::make_shared<Appjisha>(
        main, HouseAdSite{domain, appID, vNo},
        Appjisha::Pictures{std::move(background), std::move(closeButton), std::move(title)});
    main.addChild(jishaWall);
}

void AdManager::useInterAdMC()
{
    // The page address is built once, here, so it carries the display size of this moment.
    interAdMC = std::make_shared<InterAdMC>(
        main, *this, framePage(rectanglePage, queryPart("width", rectangleWidth)));
    main.addChild(interAdMC);
}

void AdManager::_start_jishaZengamen()
{
    // Without a full-screen ad the call ends here, before anything else is stopped or paused.
    if (!jishaZengamen)
        return;
    // Counted before the start, so the number already includes this ad while _start runs.
    ++zengamenCnt;
    jishaZengamen->_start();
    _stop_interAdMC();
    _stop_jishaWall();
    _stop_clickReword();
    _adChudanAll();
}

bool AdManager::_is_disp_jishaZengamen() const
{
    return jishaZengamen && jishaZengamen->adZengamen.isStarted();
}

void AdManager::_stop_jishaZengamen()
{
    // The check makes a stop harmless when the ad was not made or is not up, so callers need not
    // ask first.
    if (_is_disp_jishaZengamen())
        jishaZengamen->call_zengamen_stop(0);
}

void AdManager::_start_jishaWall()
{
    MyUtil::webOpen(machine().settings.text("developerPage"));
}

bool AdManager::_is_disp_jishaWall() const
{
    return jishaWall && jishaWall->adZengamen.isStarted();
}

void AdManager::_stop_jishaWall()
{
    if (_is_disp_jishaWall())
        jishaWall->call_stop(0);
}

bool AdManager::_start_interAdMC()
{
    // The window stops the house ads as it opens.
    return interAdMC && interAdMC->_start();
}

bool AdManager::_is_disp_interAdMC() const
{
    return interAdMC && interAdMC->isDisplayed();
}

void AdManager::_stop_interAdMC()
{
    if (_is_disp_interAdMC())
        interAdMC->_stop();
}

bool AdManager::isInterAdActive() const
{
    return interAdMC && interAdMC->isActive();
}

// Leaves the interstitial window and the web frames alone, so the window can use it while opening
// without closing itself.
void AdManager::stopHouseAds()
{
    _stop_clickReword();
    _stop_jishaWall();
    _stop_jishaZengamen();
}

/// Switches the window's idle and return-from-suspend rules.
void AdManager::allowWindow(bool allowed)
{
    // Showing an interstitial or a video passes false, and its close passes true. Before
    // useInterAdMC has run there is no window and nothing to switch.
    if (!interAdMC)
        return;
    interAdMC->setHouchiOn(allowed);
    interAdMC->setChudanFukkiOn(allowed);
}

void AdManager::_adChudanAll()
{
    for (const auto& frame : adArr)
        frame->_chudan();
}

void AdManager::_adActiveAll()
{
    for (const auto& frame : adArr)
        frame->_onActive();
}

// Stopped frames stay in adArr, so references handed out by the add methods remain valid.
void AdManager::_adStopAll()
{
    for (const auto& frame : adArr)
        frame->_stop();
}

Ad& AdManager::addFotter()
{
    return addFrame("_fotter.php", "", main.displayWidth, Ad::barHeight);
}

Ad& AdManager::addHeader()
{
    return addFrame("_header.php", "", main.displayWidth, Ad::barHeight);
}

Ad& AdManager::addRectangle(int width)
{
    // The height keeps the 600 to 500 shape: width 300 gives 500 * 300 / 600 = 250. Multiplying
    // first matters, as 500 / 600 is 0 in whole numbers. Fractions are cut off, so width 320 gives
    // 266.
    return addFrame(rectanglePage, queryPart("width", width), width,
                    rectangleHeight * width / rectangleWidth);
}

Ad& AdManager::addInFeed(int allWidth, int iconWidth, const std::string& background,
                         const std::string& textColor)
{
    // The icon's width is also the frame's height: the defaults make a frame of 420 by 100.
    return addFrame("_feed.php",
                    queryPart("icon_width", iconWidth) + queryPart("all_width", allWidth) +
                        queryPart("bgcolor", background) + queryPart("textcolor", textColor),
                    allWidth, iconWidth);
}

Ad& AdManager::addNativeWide(int width, const std::string& background, const std::string& textColor)
{
    // Scaled from 150 by 90, so width 300 gives a height of 180 and width 100 gives 60.
    return addFrame("_300_180.php",
                    queryPart("width", width) + queryPart("bgcolor", background) +
                        queryPart("textcolor", textColor),
                    width, nativeWideHeight * width / nativeWideWidth);
}

Ad& AdManager::addIcon(int width, const std::string& background)
{
    // The frame is square, so the width serves as the height too.
    return addFrame("_icon.php",
                    queryPart("width", width) + queryPart("bgcolor", background) +
                        queryPart("icon_no", 1),
                    width, width);
}

std::string AdManager::framePage(const std::string& suffix, const std::string& ownKeys) const
{
    // The prefix names both the folder and the start of the file: prefix "abc" with "_icon.php"
    // gives "/ad/abc/abc_icon.php". The text in ownKeys goes in unchanged between other query
    // parts, so it must be empty or built with queryPart.
    return MyUtil::makerAddress(domain, "/ad/" + appPrefix + '/' + appPrefix + suffix) +
           "?app_id=" + std::to_string(appID) + queryPart("s_h", Main::stageHeight) +
           queryPart("s_w", Main::stageWidth) + queryPart("d_h", main.displaynHeight) +
           queryPart("d_w", main.displayWidth) + ownKeys + queryPart("v_no", vNo) +
           queryPart("airVer", airVer);
}

/// A new frame lies parked until its owner places it.
Ad& AdManager::addFrame(const std::string& suffix, const std::string& ownKeys, int width,
                        int height)
{
    // The list holds pointers, so the returned reference stays good when the list grows. The
    // manager owns the frame; callers must not delete it.
    return *adArr.emplace_back(
        std::make_unique<Ad>(main, *this, framePage(suffix, ownKeys), reload_sec, width, height));
}

} // namespace lunvasso
