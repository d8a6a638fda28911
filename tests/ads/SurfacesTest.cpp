/*
 * Plays the game against a fake ad server and checks when ad windows, frames, the wall and the
 * full screen ad load, show, hide and give up. A test sets the page or the failure on the server,
 * lets time pass, then reads the recorded loads, the frames' places and the addresses that the
 * host opened. The server answers only when replies are delivered, so a test can look at the state
 * between request and answer. Hidden surfaces are told by their parking places, such as y -2000
 * for a frame and -3000 for a whole ad.
 */
#include "ads/AdManager.h"
#include "ads/Nex8Tracking.h"
#include "ads/requests/AD_NG.h"
#include "ads/surfaces/Appjisha.h"
#include "ads/surfaces/InterAdMC.h"
#include "ads/surfaces/Zengamen.h"
#include "runtime/Settings.h"
#include "runtime/machine/Http.h"
#include "shell/MainShori.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "support/ProbedGameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

/// The maker's server without the network: every ad page is `page`, answered at the next delivery.
struct AdServer : Http {
    struct Request : Subscription::Link {
        std::string address;
        std::function<void(const HttpReply&)> handler;
    };

    Subscription get(const std::string& address,
                     std::function<void(const HttpReply&)> handler) override
    {
        auto request = std::make_shared<Request>(Request{{}, address, std::move(handler)});
        // Only ad pages count as loads. They are noted at the request, so a test needs no delivery
        // to see that one was made.
        if (isAdPage(address))
            loads.push_back(address);
        waiting.push_back(request);
        return Subscription(request);
    }
    void deliverReplies() override
    {
        // The requests stay in the queue, so they look like a server that never answers.
        if (hangs)
            return;
        // The queue is emptied before any handler runs. A request that a handler makes then waits
        // for the next delivery and can't disturb this loop.
        for (const auto& request : std::exchange(waiting, {})) {
            // Asked at the last moment, because an earlier handler in the same round may have
            // ended this request.
            if (request->ended)
                continue;
            const bool isPage = isAdPage(request->address);
            // The outcome and the page apply to ad pages alone; other requests always complete and
            // get the list, even while the pages fail.
            request->handler({isPage ? outcome : HttpReply::Outcome::Complete,
                              isPage ? page : ngList, request->address});
        }
    }
    static bool isAdPage(const std::string& address)
    {
        // Addresses under these two paths are not pages that the player sees.
        return address.find("/api_v1/") == std::string::npos &&
               address.find("/install/") == std::string::npos;
    }
    void serve(const std::string& title, const std::string& link = "http://shop.invalid/")
    {
        page = "<TITLE>" + title + "</TITLE><a href=\"" + link + "\">go</a>";
    }

    std::string page;
    std::string ngList = "inner.invalid \r\n\r\nunused=1";
    HttpReply::Outcome outcome = HttpReply::Outcome::Complete;
    bool hangs = false;
    std::vector<std::string> loads;
    std::vector<std::shared_ptr<Request>> waiting;
};

struct ReadyNativeAd : NativeAdSource {
    bool isReady() const override { return true; }
    bool isShowing() const override { return false; }
    void show(const Rect& stageFractions) override { shownAt = stageFractions; }
    void hide() override { shownAt.reset(); }

    std::optional<Rect> shownAt;
};

struct SurfacesTest : ProbedGameTest {
    SurfacesTest()
    {
        server->serve("An ad");
        // The server must be in place before the relaunch, so that the new run uses it from its
        // first request.
        substitutes.http = server;
        relaunch();
    }

    void relaunch()
    {
        restart();
        settle();
        // Whatever the launch itself loaded is dropped, so that the tests count from zero.
        server->loads.clear();
    }
    AdManager& ads() { return *game().adManager; }
    InterAdMC& window() { return *ads().interAdMC; }
    void makeNativeAdReady() { ads().nativeAds = native; }
    void seconds(int count)
    {
        for (; count > 0; --count)
            host().passTime(1000.001);
    }
    /// A footer that has been started and has had its first answer.
    Ad& runningFooter()
    {
        Ad& footer = ads().addFotter();
        footer._setStageFotter();
        footer._start();
        // A frame makes its first load only after its period of 60 seconds, not at the start.
        seconds(60);
        return footer;
    }
    bool isAPageInSight() { return stage().findChild("web_view") != nullptr; }

    std::shared_ptr<AdServer> server = std::make_shared<AdServer>();
    std::shared_ptr<ReadyNativeAd> native = std::make_shared<ReadyNativeAd>();
};

using AdWindowTest = SurfacesTest;

TEST_F(AdWindowTest, WithoutANativeAdNothingEverShowsOrLoads)
{
    // More than the 1320 idle frames that open the window once a native ad is ready.
    frames(1400);
    host().away(1000);
    ads()._start_jishaZengamen();
    EXPECT_FALSE(ads().isInterAdActive() || window().isShown() || isAPageInSight());
    // The refused start isn't counted either.
    EXPECT_EQ(ads().zengamenCnt, 0);
    EXPECT_THAT(server->loads, IsEmpty());
}

TEST_F(AdWindowTest, AMinuteWithoutATouchOpensItAndPausesTheMusicUntilItIsClosed)
{
    makeNativeAdReady();
    Clip& scene = *game().sceneController->getStartScene();
    scene.addChild(library().make("Dimmer"));
    game().soundMaster->playBGM(SoundMaster::BGM_Main1);
    frames(1000);
    tap({320, 560});
    // The tap begins the idle count anew: the 1000 frames before it add nothing, and the window
    // opens on frame 1320 after it.
    frames(1319);
    EXPECT_FALSE(ads().isInterAdActive());
    frames(1);
    ASSERT_TRUE(ads().isInterAdActive());
    EXPECT_TRUE(window().child<Clip>("eco_mc").isPlaying());
    // In fractions of the 640 by 1120 stage: the top is at 540, the size 600 by 500.
    EXPECT_EQ(native->shownAt, (Rect{0, 270.0 / 560, 600.0 / 640, 500.0 / 1120}));

    // Discards the sounds so far, so that the list below holds just what closing starts: the tune
    // again, then the click.
    host().takeSounds();
    tap(window().child("close_btn"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound", "ClickSound"));
    EXPECT_FALSE(ads().isInterAdActive() || window().isShown() || native->shownAt);
}

TEST_F(AdWindowTest, AResumeOpensItUnlessSomethingSpeaksAgainstThat)
{
    options.device = DeviceKind::Ios;
    reinstall();
    settle();
    makeNativeAdReady();
    // Goes away and comes back, and closes the window again so that each try starts without one.
    const auto opensAfter = [this](double awayMs) {
        host().away(awayMs);
        const bool opened = ads().isInterAdActive();
        ads()._stop_interAdMC();
        return opened;
    };
    MainShori& shori = *game().shori;
    shori.tracking->startSafari = true;
    // The flag holds back a single resume; the same absence opens the window the next time.
    EXPECT_FALSE(opensAfter(1000));
    EXPECT_TRUE(opensAfter(1000));
    // Fifteen minutes is too long an absence for the window.
    EXPECT_FALSE(opensAfter(900'000));

    window().setChudanFukkiOn(false);
    shori.fukkiVideo = true;
    EXPECT_FALSE(opensAfter(1000));
    // The video flag, too, is used up by one resume, unlike a video that is still playing.
    EXPECT_TRUE(opensAfter(1000));
    shori.isPlayingVideo = true;
    EXPECT_FALSE(opensAfter(1000));
}

// Only changes that allow an ad count. The first two pass, the one with false passes uncounted,
// and the next is the third and has to wait. Once 31 seconds have gone by, the first change that
// allows an ad waits at once.
TEST_F(AdWindowTest, TheThirdSceneChangeOrALateOneWaitsForIt)
{
    makeNativeAdReady();
    window().setSceneChangeOn(true);
    const auto waitsForTheWindow = [this](bool ad) {
        game().sceneController->toScene(SceneClass::movie, ad);
        frames(60);
        // While the change waits for the window there is no start scene, and the window must be
        // open exactly then.
        const bool waits = !game().sceneController->getStartScene();
        EXPECT_EQ(ads().isInterAdActive(), waits);
        if (waits)
            tap(window().child("close_btn"));
        settle();
        return waits;
    };
    EXPECT_FALSE(waitsForTheWindow(true));
    EXPECT_FALSE(waitsForTheWindow(true));
    EXPECT_FALSE(waitsForTheWindow(false));
    EXPECT_TRUE(waitsForTheWindow(true));

    seconds(31);
    EXPECT_FALSE(waitsForTheWindow(false));
    EXPECT_TRUE(waitsForTheWindow(true));
}

TEST_F(AdWindowTest, ItShowsTheBetterOfItsPagesAndHidesOrdinaryFrames)
{
    Ad& footer = runningFooter();
    window().ad1._start();
    seconds(3600);
    // Made ready only after the hour, since the idle time could otherwise have opened the window
    // already.
    makeNativeAdReady();
    ASSERT_TRUE(ads()._start_interAdMC());
    EXPECT_TRUE(window().is_ad_conmplete());
    window().ad1._start();
    footer._start();
    EXPECT_EQ(window().ad1.viewport(), (Rect{20, 290, 600, 500}));
    // While the window is open its own frame has its place and the footer is parked; closing swaps
    // the two.
    EXPECT_EQ(footer.viewport().y, -2000);

    tap(window().child("close_btn"));
    EXPECT_EQ(window().ad1.viewport().y, -2000);
    EXPECT_EQ(footer.viewport().y, 1020);
}

using AdFrameTest = SurfacesTest;

// The heights follow from the widths: 400 wide gives 400 * 500 / 600 = 333, and 150 wide gives 150
// * 180 / 300 = 90. The address lacks the random number and the ad id, which come in only when a
// page is loaded. Until it is placed, a frame lies at -1000.
TEST_F(AdFrameTest, EachKindHasItsOwnPageAndSize)
{
    const std::string screen = ".php?app_id=118&s_h=1120&s_w=640&d_h=1120&d_w=640";
    const std::tuple<Ad&, std::string, Size> cases[] = {
        {ads().addFotter(), "fotter" + screen, {640, 100}},
        {ads().addHeader(), "header" + screen, {640, 100}},
        {ads().addRectangle(400), "600_500" + screen + "&width=400", {400, 333}},
        {ads().addInFeed(),
         "feed" + screen + "&icon_width=100&all_width=420&bgcolor=FFFFFF&textcolor=000000",
         {420, 100}},
        {ads().addNativeWide(),
         "300_180" + screen + "&width=150&bgcolor=000000&textcolor=FFFFFF",
         {150, 90}},
        {ads().addIcon(), "icon" + screen + "&width=100&bgcolor=000000&icon_no=1", {100, 100}},
    };
    for (const auto& [frame, page, size] : cases) {
        EXPECT_EQ(frame.adUrl,
                  "http://lunvasso.invalid/ad/lunvasso/lunvasso_" + page + "&v_no=1.1.0&airVer=1");
        EXPECT_EQ(frame.viewport(), (Rect{-1000, -1000, size.width, size.height}));
    }
}

TEST_F(AdFrameTest, MisuseIsRefused)
{
    // 29 is refused at once, while 30 is accepted below.
    EXPECT_THROW(Ad(game(), ads(), "", 29, 1, 1), std::logic_error);
    Ad unplaced(game(), ads(), "", 30, 1, 1);
    unplaced._start();
    EXPECT_FALSE(unplaced.isStarted());
    ads().adNG.reset();
    // The same call did nothing quietly before, so the missing list is noticed ahead of the
    // missing place.
    EXPECT_THROW(unplaced._start(), std::logic_error);
}

TEST_F(AdFrameTest, ItLoadsOnItsPeriodAndHidesWhileSuspended)
{
    // The screen is 200 taller than the stage, which leaves 100 above and below it. The display
    // footer therefore lies at 1220 - 100 = 1120 and the display header at -100.
    options.screen = {640, 1320};
    relaunch();
    ads().ad_id = "my id";
    Ad& footer = ads().addFotter();
    Lines heard;
    const auto shown = footer.addEventListener(Ad::DISPLAY_OK, [&] { heard.emplace_back("ok"); });
    const auto hidden = footer.addEventListener(Ad::DISPLAY_NG, [&] { heard.emplace_back("ng"); });
    footer._setDisplayFotter();
    footer._start();
    seconds(59);
    EXPECT_THAT(server->loads, IsEmpty());
    seconds(1);
    EXPECT_THAT(server->loads, ElementsAre(MatchesRegex(".*airVer=1&xram=[0-9]+&ad_id=my%20id")));
    EXPECT_EQ(footer.viewport(), (Rect{0, 1120, 640, 100}));

    runtime().sendDeactivate();
    // A place given during the suspension is only remembered; it takes effect at the activation.
    footer._setDisplayHeader();
    seconds(100);
    EXPECT_FALSE(isAPageInSight());
    runtime().sendActivate();
    EXPECT_EQ(footer.viewport().y, -100);
    EXPECT_THAT(heard, ElementsAre("ok", "ng", "ok"));
    seconds(60);
    // One load before the suspension and one after it: the 100 suspended seconds brought none.
    EXPECT_EQ(server->loads.size(), 2);

    // From here on the period no longer brings loads, although 200 seconds would have room for
    // three.
    footer._start_no_reload(nullptr);
    seconds(200);
    EXPECT_EQ(server->loads.size(), 2);
}

TEST_F(AdFrameTest, AFailedPageIsHiddenAndTriedEveryTenSeconds)
{
    server->outcome = HttpReply::Outcome::IoError;
    const Ad& footer = runningFooter();
    server->outcome = HttpReply::Outcome::Complete;
    // The check at the top of each round judges the page of the round before, first of all the I/O
    // error. "Fine" is therefore judged after the loop. An empty title fails like the ones that
    // tell of a missing page.
    for (const auto* title : {"", "404", "Not Found", "このページがない", "Fine"}) {
        EXPECT_FALSE(footer.is_start() || isAPageInSight() || ads().checkOKFlg);
        server->serve(title);
        server->loads.clear();
        // A failed page is asked for again after 10 seconds, not after the usual 60.
        seconds(10);
        EXPECT_EQ(server->loads.size(), 1);
    }
    EXPECT_TRUE(footer.is_start() && isAPageInSight() && ads().checkOKFlg);
}

// A link whose host is on the list loads in place. Another one is a click, and goes to the browser
// only if it is a web address, so the file link is a click that opens nothing. With an empty list
// no link counts as a click.
TEST_F(AdFrameTest, ALinkOffTheListOpensInTheBrowserIfItIsAWebAddress)
{
    const struct {
        const char* list;
        const char* link;
        bool isClick;
        bool opens;
    } cases[] = {
        {"inner.invalid \r\n\r\nx1", "https://shop.invalid/", true, true},
        {"inner.invalid \r\n\r\nx1", "http://inner.invalid/next", false, false},
        {"inner.invalid", "file:///etc/passwd", true, false},
        {"", "https://shop.invalid/", false, false},
    };
    for (const auto& [list, link, isClick, opens] : cases) {
        // Set before the relaunch, so that the new run finds this list and this page.
        server->ngList = list;
        server->serve("An ad", link);
        relaunch();
        Ad& footer = runningFooter();
        bool clicked = false;
        const auto clicks = footer.addEventListener(Ad::CLICK, [&] { clicked = true; });
        // The middle of the footer, which covers 1020 to 1120.
        tap({320, 1070});
        EXPECT_EQ(clicked, isClick) << link;
        EXPECT_EQ(server->loads.back() == link, !isClick) << link;
        EXPECT_EQ(host().takeOpenedAddresses(), opens ? Lines{link} : Lines{});
    }
}

struct HouseAdTest : SurfacesTest {
    Zengamen& makeFullScreenAd()
    {
        // Stored in the manager, so that the manager's own calls reach this ad. The host, the
        // number 7 and the version 2.0 come back in the address it loads.
        ads().jishaZengamen =
            std::make_shared<Zengamen>(game(), HouseAdSite{"host.invalid", 7, "2.0"}, 0);
        return *ads().jishaZengamen;
    }
    // No time passes, so waiting replies arrive without bringing any timer nearer.
    void deliver() { host().passTime(0); }
};

TEST_F(HouseAdTest, TheWallFitsATallScreenAndKeepsItsPage)
{
    options.screen = {640, 1500};
    relaunch();
    const Ad& footer = runningFooter();
    server->loads.clear();
    // A 404 inside a longer title must not make the wall fail.
    server->serve("404 games");
    Appjisha& wall = *ads().jishaWall;
    wall._start();
    ads()._adChudanAll();
    EXPECT_TRUE(wall.child("loading").isShown());
    deliver();
    EXPECT_FALSE(wall.child("loading").isShown());
    EXPECT_EQ(wall.adZengamen.viewport(), (Rect{10, 30, 620, 1160}));

    tap(wall.child("close_btn"));
    EXPECT_FALSE(ads()._is_disp_jishaWall());
    EXPECT_EQ(wall.position(), (Point{-3000, -3000}));
    // A footer placed on the stage stays at 1020 however tall the screen is.
    EXPECT_EQ(footer.viewport().y, 1020);

    // The second start shows the page that was kept: the list below still holds a single load.
    wall._start();
    EXPECT_EQ(wall.adZengamen.viewport().y, 30);
    EXPECT_THAT(server->loads, ElementsAre(MatchesRegex(
                                   R"(http://lunvasso.invalid/prof/index_ver3.php\?app_id=118)"
                                   "&v_no=1.1.0&width=620&height=1160&airVer=1&xram=[0-9]+")));
}

TEST_F(HouseAdTest, AFailedWallLoadsAgainWhenResumed)
{
    server->serve("Page Not Found");
    Appjisha& wall = *ads().jishaWall;
    wall._start();
    deliver();
    EXPECT_FALSE(isAPageInSight());
    server->serve("Games");
    // The resume alone asks for the page again; no second start is needed.
    wall._onActive();
    deliver();
    EXPECT_TRUE(isAPageInSight());
}

// The network's link replaces the page, an ordinary web link goes to the browser, and the script
// link does neither.
TEST_F(HouseAdTest, OnlyTheOutsideNetworksLinksLoadInPlace)
{
    const std::string network = "http://" + machine().settings.text("houseAdNetworkHost") + "/x";
    for (const std::string& link : Lines{"http://shop.invalid/", network, "javascript:alert(1)"}) {
        server->serve("Games", link);
        relaunch();
        ads().jishaWall->_start();
        deliver();
        tap({320, 560});
        EXPECT_EQ(server->loads.back() == link, link == network);
        EXPECT_EQ(host().takeOpenedAddresses().size(), link == "http://shop.invalid/" ? 1 : 0);
    }
}

TEST_F(HouseAdTest, TheFullScreenAdShowsUntilClosedButOnlyIfItLoadsInThreeSeconds)
{
    Zengamen& ad = makeFullScreenAd();
    ads().jishaWall->_start();
    // Starting the full screen ad closes the wall, so the two are never up together here.
    ads()._start_jishaZengamen();
    EXPECT_FALSE(ads()._is_disp_jishaWall());
    deliver();
    // Longer than the limit of three seconds, which no longer applies once the page has arrived.
    seconds(5);
    EXPECT_THAT(server->loads.back(),
                MatchesRegex(R"(http://host.invalid/app_cm/300x250_disp_ver2.php\?app_id=7)"
                             "&d_h=1120&d_w=640&v_no=2.0&airVer=1&xram=[0-9]+"));
    EXPECT_EQ(ad.adZengamen.viewport(), (Rect{80, 438, 480, 400}));
    tap(ad.child("ad_waku/close_btn"));
    EXPECT_FALSE(ad.isOnStage() || isAPageInSight());

    server->hangs = true;
    ads()._start_jishaZengamen();
    // One millisecond short of the limit the ad still waits; the next step reaches 3000.001 and
    // takes it away.
    host().passTime(2999);
    EXPECT_TRUE(ad.child("loading").isShown());
    host().passTime(1.001);
    EXPECT_FALSE(ad.isOnStage() || ads()._is_disp_jishaZengamen());
    // The start that ran out of time is counted like the one that showed.
    EXPECT_EQ(ads().zengamenCnt, 2);
}

TEST_F(HouseAdTest, TheFullScreenAdsPageComesBackAfterASuspend)
{
    Zengamen& ad = makeFullScreenAd();
    ad._start();
    deliver();
    ad._chudan();
    EXPECT_FALSE(isAPageInSight());
    ad._onActive();
    EXPECT_TRUE(isAPageInSight());
    // The page was only hidden, so bringing it back costs no second load.
    EXPECT_EQ(server->loads.size(), 1);
}

TEST_F(HouseAdTest, TheFullScreenAdGivesUpForGoodIfItsTimeLimitCannotCloseIt)
{
    Ad& footer = runningFooter();
    Zengamen& ad = makeFullScreenAd();
    server->hangs = true;
    server->loads.clear();
    ads()._start_jishaZengamen();
    // Closing the ad brings the footer back and so calls this listener, whose exception breaks
    // into the closing. The ad must leave the stage all the same.
    auto failing = footer.addEventListener(Ad::DISPLAY_OK, [] { throw std::runtime_error("no"); });
    seconds(3);
    EXPECT_FALSE(ad.isOnStage());

    footer.removeEventListener(failing);
    EXPECT_FALSE(footer.willTrigger(Ad::DISPLAY_OK));
    ad._start();
    // The new start asks for nothing: the one load is that of the first start.
    EXPECT_EQ(server->loads.size(), 1);
}

TEST_F(HouseAdTest, TheLayoutGuidesAreNeverSeenAndLeave)
{
    Zengamen& ad = makeFullScreenAd();
    ad._start();
    EXPECT_FALSE(ad.child("guide").isVisible());
    // Hidden from the outset, the guide is removed with the next frame.
    frames(1);
    EXPECT_EQ(ad.findChild("guide"), nullptr);
    EXPECT_EQ(ads().jishaWall->findChild("guide"), nullptr);
}

TEST_F(HouseAdTest, TheFullScreenAdStaysAwayAfterOneFailure)
{
    server->serve("");
    Zengamen& ad = makeFullScreenAd();
    ad._start();
    deliver();
    // Unlike the wall, which tries again, this ad makes no second request after a failure.
    ad._start();
    EXPECT_EQ(server->loads.size(), 1);
    EXPECT_EQ(ad.position(), (Point{-3000, -3000}));
    EXPECT_FALSE(ads()._is_disp_jishaZengamen());
}

} // namespace
} // namespace lunvasso
