/*
 * Plays banners, interstitials and rewarded videos in a running game with demo ads, and checks
 * when they show, how failed loads are retried and what is reported afterwards. A typical test
 * calls play() to get a live scene with loaded ads, triggers an ad, then moves the host's time or
 * frames on. Results are collected in three places: the callbacks write to `heard`, while events
 * and sounds are taken from the fixture and the host. The scene in `owner` goes with each
 * callback, which matters once that scene is replaced.
 */
#include "ads/AdManager.h"
#include "ads/VideoRewardsPlus.h"
#include "ads/surfaces/InterAdMC.h"
#include "host/services/DemoAds.h"
#include "runtime/display/TextField.h"
#include "runtime/machine/Services.h"
#include "shell/SoundMaster.h"
#include "support/ProbedGameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct AdManagerTest : ProbedGameTest {
    AdManager& ads() { return *game().adManager; }
    VideoRewardsPlus& videos() { return VideoRewardsPlus::getInstance(); }
    AdService& service() { return runtime().services().ads(); }

    void useSetting(const std::string& name, Value value)
    {
        // The setting goes in before the restart, so that the new run starts with it.
        options.settings[name] = std::move(value);
        restart();
    }
    void finishLoading() { host().passTime(DemoAds::loadMs); }

    /// The first scene is live, music plays, and the ads have had time to load.
    void play()
    {
        // trigger() and playVideo() dereference owner, so a test must call play() before either,
        // and again after a restart.
        owner = &settle();
        ads().initIntersitial();
        ads().reInitFirstReward();
        finishLoading();
        game().soundMaster->playBGM(SoundMaster::BGM_Main1);
        // Sounds and events of the start are thrown away, so that a test sees just what it caused
        // itself.
        host().takeSounds();
        takeEvents();
    }

    bool trigger()
    {
        return ads().UIShowInterAds({*owner, [this] { heard.emplace_back("closed"); }},
                                    AdManager::SOURCE_MENU);
    }
    bool playVideo()
    {
        return videos().playAd(
            {*owner, [this](bool viewed) { heard.emplace_back(viewed ? "viewed" : "unviewed"); }},
            {*owner, [this] { heard.emplace_back("no reward"); }});
    }
    void close(const std::string& card) { tap(stage().child(card + "/close_btn")); }

    /// How many loads fail from now until the ad manager gives up.
    int failuresUntilQuiet(Signal<>& loadFailed)
    {
        // Ten rounds are more than the longest chain expected here, four failures, so the count
        // also shows that the retries have stopped.
        int failures = 0;
        const auto counting = loadFailed.subscribe([&] { ++failures; });
        for (int round = 0; round < 10; ++round)
            finishLoading();
        return failures;
    }

    Clip* owner = nullptr;
    Lines heard;
};

TEST_F(AdManagerTest, RemoteNumbersCountOnlyWhenPositive)
{
    // Zero, negative and unreadable numbers leave the defaults of 5 triggers and 300,000 ms. "7.9"
    // is cut to 7, which as seconds gives 7,000 ms. 3,000,000 seconds would be 3,000,000,000 ms,
    // beyond an int, so the time stops at 2,147,483,647.
    const std::tuple<const char*, int, int> cases[] = {
        {"0", 5, 300'000},    {"-3", 5, 300'000}, {"soon", 5, 300'000},
        {"null", 5, 300'000}, {"7.9", 7, 7000},   {"3000000", 3'000'000, 2'147'483'647},
    };
    for (const auto& [text, count, cooldown] : cases) {
        useSetting("remote", Value::Object{{"ads_inter_count", text}, {"video_time1", text}});
        EXPECT_EQ(ads().showInterAdsTimesServer, count) << text;
        EXPECT_EQ(ads().rewardVideoSpanTime, cooldown) << text;
    }
}

TEST_F(AdManagerTest, TheChannelPrefixesTheKeysAndTheSecondReadReachesTheWindow)
{
    // With a channel set, the bare ads_inter_count of 2 is passed over and the default of 5 stays,
    // while the prefixed time of 9 is taken. The switch stays on at "OFF"; a later test turns it
    // off with "off".
    options.settings["channel"] = "abc";
    useSetting("remote", Value::Object{{"ads_inter_count", "2"},
                                       {"abc_ads_inter_time", 9},
                                       {"abc_inersitialAdSwitch", "OFF"},
                                       {"abc_nativeAdSwitch", "no"}});
    EXPECT_THAT(takeEvents(), ElementsAre("UparpuInit"));
    EXPECT_EQ(ads().showInterAdsTimesServer, 5);
    EXPECT_EQ(ads().showInterAdsSpanTimeServer, 9);
    EXPECT_TRUE(ads().inersitialAdSwitch);
    EXPECT_TRUE(ads().interAdMC->getHouchiOn());

    // The settings have not changed, yet this second read turns off both of the window's flags.
    ads().initRemoteParam();
    EXPECT_FALSE(ads().interAdMC->getHouchiOn() || ads().interAdMC->getChudanFukkiOn());
}

TEST_F(AdManagerTest, TheCountersLastAcrossRuns)
{
    EXPECT_TRUE(ads().isFirstFerverClick);
    EXPECT_EQ(AdManager::storedNewCharaCounts.read(), std::nullopt);
    EXPECT_EQ(ads().calFeverTimes(), 1);
    EXPECT_EQ(ads().calFeverTimes(), 2);
    ads().save_first_ferverClick();
    // Nothing is stored until this write, and the running manager is not asked about it: the
    // restarted one must pick up the 4 from the store.
    AdManager::storedNewCharaCounts.write(4);

    restart();
    EXPECT_EQ(ads().ferverTimesTotal, 2);
    EXPECT_EQ(ads().newCharaCounts, 4);
    EXPECT_FALSE(ads().isFirstFerverClick);
}

TEST_F(AdManagerTest, TheBannerShowsOnceAtTheScreensBottomAndTakesNoPresses)
{
    options.screen = {640, 1400};
    restart();
    play();
    ads().initBannerFirst();
    finishLoading();
    // A second load while the banner is up must not add a second banner_show.
    ads().loadBanner();
    finishLoading();
    EXPECT_THAT(takeEvents(), ElementsAre("banner_show"));
    const DisplayObject& banner = stage().child("ad_banner");
    EXPECT_EQ(banner.stageBounds(), (Rect{0, 1160, 640, 100}));
    // The point in the middle of the banner resolves to the stage itself, so a press there goes
    // past the banner.
    EXPECT_EQ(&stage().targetAt(banner.stageBounds().centre()), &stage());
}

TEST_F(AdManagerTest, TheFifthTriggerShowsAnInterstitialAndItsCloseStartsOver)
{
    play();
    // The default count is 5, so four triggers pass without an ad and the next one shows it.
    for (int count = 1; count < 5; ++count)
        EXPECT_FALSE(trigger());
    ASSERT_TRUE(trigger());
    EXPECT_THAT(takeEvents(), ElementsAre("inter_show success"));
    EXPECT_FALSE(ads().interAdMC->getHouchiOn());

    host().passTime(60'000);
    // Neither a minute's wait nor a press away from the close button ends the ad.
    tap({5, 1115});
    EXPECT_THAT(heard, IsEmpty());
    close("ad_interstitial");
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));
    EXPECT_EQ(stage().findChild("ad_interstitial"), nullptr);
    EXPECT_TRUE(ads().interAdMC->getHouchiOn());

    // Two triggers after the close are too few for the count of 5, so it is time that makes the
    // second one due: 179,999 + 1.001 ms is just past 180 seconds.
    host().passTime(179'999);
    EXPECT_FALSE(trigger());
    host().passTime(1.001);
    EXPECT_TRUE(trigger());
}

TEST_F(AdManagerTest, ADueTriggerWithNothingLoadedLoadsAndStaysDue)
{
    for (const auto device : {DeviceKind::Ios, DeviceKind::Android}) {
        options.device = device;
        useSetting("remote", Value::Object{{"ads_inter_count", "2"}});
        play();
        // With a count of 2 the second trigger shows the ad; && keeps the two calls in order.
        ASSERT_TRUE(!trigger() && trigger());
        close("ad_interstitial");
        takeEvents();

        EXPECT_FALSE(trigger() || trigger());
        EXPECT_EQ(takeEvents(), device == DeviceKind::Ios ? Lines{"inter_show fail"} : Lines{});
        finishLoading();
        // One trigger is enough now. Had the failed attempt set the count back, it would take two.
        EXPECT_TRUE(trigger());
    }
}

TEST_F(AdManagerTest, SwitchedOffInterstitialsAreNotEvenCounted)
{
    // With a count of 1 the first trigger would be due at once, so it is the switch alone that
    // holds the ad back.
    useSetting("remote", Value::Object{{"inersitialAdSwitch", "off"}, {"ads_inter_count", "1"}});
    play();
    EXPECT_FALSE(trigger());
    EXPECT_EQ(ads().needShowInersAdsCount, 0);
}

TEST_F(AdManagerTest, AFailedLoadIsRetriedThreeTimesOrTwiceAfterAClose)
{
    useSetting("adsAvailable", false);
    settle();
    ads().initBannerFirst();
    // Four failures are the first load and three retries; after a close, three are the load and
    // two retries. Asking for the banner again after giving up starts a full chain of four.
    EXPECT_EQ(failuresUntilQuiet(service().bannerLoadFailed), 4);
    ads().loadBanner();
    EXPECT_EQ(failuresUntilQuiet(service().bannerLoadFailed), 4);
    EXPECT_EQ(stage().findChild("ad_banner"), nullptr);

    ads().initIntersitial();
    EXPECT_EQ(failuresUntilQuiet(service().interstitialLoadFailed), 4);
    service().interstitialClosed.send();
    EXPECT_EQ(failuresUntilQuiet(service().interstitialLoadFailed), 3);

    ads().reInitFirstReward();
    EXPECT_EQ(failuresUntilQuiet(service().videoLoadFailed), 4);
    // Asking whether a video is available itself starts a load when there is none, which gives the
    // three failures counted next.
    EXPECT_FALSE(videos().isAdAvailable());
    EXPECT_EQ(failuresUntilQuiet(service().videoLoadFailed), 3);
}

TEST_F(AdManagerTest, AVideoWatchedForFiveSecondsRewardsAndThenCloses)
{
    play();
    const auto closing = service().videoClosed.subscribe([this] { heard.emplace_back("closed"); });
    ASSERT_TRUE(videos().isAdAvailable() && playVideo());
    // After 109 frames the countdown still reads 1; two more, 111 in all, take the video past its
    // end. The reward must be heard before the close.
    frames(109);
    EXPECT_EQ(stage().child<TextField>("ad_video/countdown_text").text(), "1");
    EXPECT_THAT(heard, IsEmpty());

    frames(2);
    EXPECT_THAT(heard, ElementsAre("viewed", "closed"));
    EXPECT_THAT(takeEvents(), ElementsAre("reward_btn_click success", "reward_show success"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));
    EXPECT_EQ(ads().rewardRetryCount, 2);
    finishLoading();
    EXPECT_TRUE(videos().isAdAvailable());
}

TEST_F(AdManagerTest, AVideoClosedEarlyGivesNothingAndTheNextMustLoadFirst)
{
    play();
    ASSERT_TRUE(playVideo());
    frames(50);
    close("ad_video");
    EXPECT_FALSE(playVideo());
    // Leaves time for a stray second report: "no reward" must be heard once, though playVideo was
    // called twice.
    frames(200);
    EXPECT_THAT(heard, ElementsAre("no reward"));
    EXPECT_THAT(takeEvents(), ElementsAre("reward_btn_click success", "reward_show fail",
                                          "reward_btn_click fail"));
}

TEST_F(AdManagerTest, ARewardReportedAfterTheCloseStillCounts)
{
    play();
    ASSERT_TRUE(playVideo());
    // Sent by hand in the reverse of the usual order, where the reward comes before the close. "no
    // reward" must not be heard in between.
    service().videoClosed.send();
    service().rewardGranted.send();
    EXPECT_THAT(heard, ElementsAre("viewed"));
}

TEST_F(AdManagerTest, AShortSuspendUnderAnOpenAdLeavesTheSoundToItsClose)
{
    useSetting("remote", Value::Object{{"ads_inter_count", "1"}});
    play();
    ASSERT_TRUE(trigger());
    host().away(1000);
    // Coming back must not start the music while the ad is still open; the close does that.
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    close("ad_interstitial");
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));

    ASSERT_TRUE(playVideo());
    host().away(1000);
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    close("ad_video");
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));
}

TEST_F(AdManagerTest, ALateReportNeverReachesADeadSceneButAllElseRecovers)
{
    useSetting("remote", Value::Object{{"ads_inter_count", "1"}});
    play();
    ASSERT_TRUE(trigger());
    host().away(900'000);
    // The scene given to trigger() is gone after 15 minutes away. Its callback must stay silent,
    // and owner must be renewed before playVideo() uses it.
    owner = &settle();
    close("ad_interstitial");
    // The close still sets the count back, although the scene that asked for the ad is dead.
    EXPECT_EQ(ads().needShowInersAdsCount, 0);

    ASSERT_TRUE(playVideo());
    host().away(900'000);
    settle();
    ASSERT_TRUE(framesUntil([this] { return !stage().findChild("ad_video"); }));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(ads().interAdMC->getChudanFukkiOn());
    host().takeSounds();
    game().soundMaster->playBGM(SoundMaster::BGM_Main1);
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));
}

} // namespace
} // namespace lunvasso
