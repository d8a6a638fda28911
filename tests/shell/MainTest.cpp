/*
 * Runs the whole game on a controllable host and checks the root object across starts, suspends,
 * exits and missing files. Saved data outlives restart(), which is how the tests tell stored state
 * from state in memory. A typical round sets options or flags, restarts or suspends, lets the game
 * settle, and then compares members, saved values and the notes the scenes left. References into
 * the game belong to one run, so they are fetched from game() again after a restart.
 */
#include "runtime/Settings.h"
#include "shell/MainShori.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "shell/Tracking.h"
#include "shell/util/Platform.h"
#include "shell/util/StoredNumber.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "state/store/MyFileObject.h"
#include "support/ProbedGameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct MainTest : ProbedGameTest {
    int stored(std::string_view key) { return valueOf(game().so->data, key).toInt(); }

    /// A game that is left during its tutorial starts anew, so the tutorial ends first.
    void setMoney(double coins)
    {
        game().stm->setTutoStat(Pro::TUTO_STAT_END);
        game().stm->setMoney(coins);
    }
};

TEST_F(MainTest, OnlyTheFirstRunIsMarkedAsOne)
{
    EXPECT_TRUE(game().startTitleFlg);
    EXPECT_TRUE(game().so->data.contains("op") && game().so->data.contains("ed"));
    // The storage survives restart(), so this start finds the marks of the first one and must not
    // count as a first run.
    restart();
    EXPECT_FALSE(game().startTitleFlg);
    EXPECT_EQ((StoredNumber{"pelanti_first_launch_cross", "first_launch"}.read()), 1);
}

TEST_F(MainTest, ASecondRootStaysEmptyAndLeavesTheFirstInPlace)
{
    const Main* first = &game();
    // The temporary root is destroyed at the end of this statement, so the next check also proves
    // that its destruction leaves the running game in place.
    EXPECT_EQ(std::make_shared<Main>()->childCount(), 0);
    EXPECT_EQ(&game(), first);
    stop();
    EXPECT_FALSE(Main::exists());
}

TEST_F(MainTest, TheVisibleAreaFollowsTheScreen)
{
    // The base area is 640 by 1120. A screen of 1536 by 2048 is scaled by 2048 / 1120, which gives
    // a width of 840, and half of the surplus 200 becomes the offset -100. Fractions are cut, so
    // 1080 by 1920 gives 1137 and -8. The offsets end at -120 and -100: 1125 by 2436 expects -100,
    // not -132. The Windows row keeps the base area on the same screen as the first row.
    const struct {
        Size screen;
        DeviceKind device;
        std::array<int, 4> area;
        Main::OsType os;
    } cases[] = {
        {{1536, 2048}, DeviceKind::Ios, {840, 1120, -100, 0}, Main::OS_TYPE_IOS},
        {{1080, 1920}, DeviceKind::Android, {640, 1137, 0, -8}, Main::OS_TYPE_ANDROID},
        {{1125, 2436}, DeviceKind::Ios, {640, 1385, 0, -100}, Main::OS_TYPE_IOS},
        {{2048, 1536}, DeviceKind::ThisMachine, {1493, 1120, -120, 0}, Main::OS_TYPE_OTHERS},
        {{1080, 1890}, DeviceKind::Android, {640, 1120, 0, 0}, Main::OS_TYPE_ANDROID},
        {{1536, 2048}, DeviceKind::Windows, {640, 1120, 0, 0}, Main::OS_TYPE_OTHERS},
    };
    for (const auto& [screen, device, area, os] : cases) {
        options.screen = screen;
        options.device = device;
        // The area is expected to follow the options as they stand at the start, so they are set
        // before it.
        restart();
        const Main& main = game();
        EXPECT_EQ((std::array{main.displayWidth, main.displaynHeight, main.stdX, main.stdY}), area);
        EXPECT_EQ(main.osType, os);
        EXPECT_EQ(host().usesAmbientAudio(), device == DeviceKind::Ios);
        EXPECT_EQ(main.shori->tracking != nullptr, device == DeviceKind::Ios);
    }
}

TEST_F(MainTest, SwitchesAreStoredOnEvery23rdFrameAndReadBack)
{
    // Nothing may reach the save data during the first 22 frames. The 23rd writes the switches and
    // clears soSaveFlg, which had asked for the write.
    game().bgmNGFlg = game().seNGFlg = game().localPushNgFlg_fever = game().soSaveFlg = true;
    frames(22);
    EXPECT_EQ(stored("bgmNg"), 0);
    frames(1);
    EXPECT_EQ(stored("soundNg"), 1);
    EXPECT_FALSE(game().soSaveFlg);

    restart();
    settle();
    // Only seNGFlg was set before, but it is stored as soundNg, and reading that key back sets
    // soundNGFlg too.
    EXPECT_TRUE(game().bgmNGFlg && game().seNGFlg && game().soundNGFlg);
    EXPECT_TRUE(game().localPushNgFlg_fever);
    EXPECT_FALSE(game().localPushNgFlg_sasa);
}

TEST_F(MainTest, TheLastChangesSurviveASuspendAnExitAndTheBackKey)
{
    // The back key ends the game with code 0 as quitting does, but it stores no time, so
    // lastAppData is 0 after it. A suspend stores the time and leaves no exit code.
    const struct {
        std::function<void()> leave;
        bool exits;
        bool storesTheTime;
    } cases[] = {
        {[] { runtime().sendDeactivate(); }, false, true},
        {[this] { host().quit(); }, true, true},
        {[this] { host().back(); }, true, false},
    };
    for (const auto& [leave, exits, storesTheTime] : cases) {
        // A new install for each round keeps the values stored by the round before from satisfying
        // the checks.
        reinstall();
        settle();
        setMoney(1234);
        game().seNGFlg = game().soSaveFlg = true;
        const int now = wallSeconds();
        leave();
        EXPECT_EQ(runtime().exitCode(), exits ? std::optional(0) : std::nullopt);

        restart();
        settle();
        EXPECT_EQ(game().stm->money(), 1234);
        EXPECT_TRUE(game().seNGFlg);
        EXPECT_EQ(stored("lastAppData"), storesTheTime ? now : 0);
    }
}

TEST_F(MainTest, ASuspendStopsTheFramesAndASecondOneDoesNotLoseTheirRate)
{
    settle();
    // An activation without a suspend before it must not reach the scene.
    runtime().sendActivate();
    EXPECT_THAT(takeNotes(), IsEmpty());

    runtime().sendDeactivate();
    // The rate is already 0 here. If this second suspend remembered the current rate, the
    // activation below would restore 0 instead of 22.
    runtime().sendDeactivate();
    EXPECT_EQ(stage().frameRate(), 0);
    EXPECT_FALSE(host().keepsAwake());

    runtime().sendActivate();
    EXPECT_EQ(stage().frameRate(), 22);
    EXPECT_TRUE(host().keepsAwake());
    const double clock = game().stm->nowTime();
    frames(1);
    // One frame at 22 frames a second lasts about 45.5 ms, with 2 ms allowed for rounding.
    EXPECT_NEAR(game().stm->nowTime() - clock, 1000.0 / 22, 2);
}

TEST_F(MainTest, AnAbsenceOf900SecondsBringsAFreshGameScene)
{
    settle();
    game().sceneController->toScene(SceneClass::movie);
    settle();
    game().soundMaster->playBGM(SoundMaster::BGM_Main1);
    // Empties the list of sounds, so that the checks below see only what a return starts.
    host().takeSounds();

    // After 899 seconds the same scene goes on and its music starts again. At exactly 900 the
    // scene is removed, the music is forgotten and the title follows.
    host().away(899'000);
    EXPECT_THAT(takeNotes(), ElementsAre("MovieScene chudan", "MovieScene active"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));

    host().away(900'000);
    EXPECT_THAT(takeNotes(), ElementsAre("MovieScene chudan", "MovieScene remove"));
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    EXPECT_EQ(game().soundMaster->nowBGM(), "");
    EXPECT_EQ(settle().className(), SceneClass::title);
}

TEST_F(MainTest, ALongAbsenceIsStillNoticedWhenTheSecondsOutgrowAnInt)
{
    settle();
    host().shiftClock(1e12);
    host().away(900'000);
    EXPECT_THAT(takeNotes(), ElementsAre("TitleScene chudan", "TitleScene remove"));
}

TEST_F(MainTest, TheTimeOfTheLastSuspendIsReadLikeTheSwitches)
{
    settle();
    runtime().sendDeactivate();
    // Text replaces the stored time, so the return must read the save data and convert it. A time
    // kept in memory would show no absence, and the scene would be told to go on.
    game().so->data["lastAppData"] = std::to_string(wallSeconds() - 900);
    runtime().sendActivate();
    EXPECT_THAT(takeNotes(), ElementsAre("TitleScene chudan", "TitleScene remove"));
}

TEST_F(MainTest, MissingMasterDataEndsTheStartAndLeavesTheSaveAlone)
{
    settle();
    setMoney(77);
    host().quit();
    const std::string file = "textfile/MoriMaster.txt";
    const std::string content = *package->read(file);

    package->remove(file);
    restart();
    EXPECT_THAT([this] { settle(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("MoriMaster.txt")));

    package->put(file, content);
    restart();
    settle();
    // The 77 was saved by quit(). The failed start in between must not have written an empty state
    // over it.
    EXPECT_EQ(game().stm->money(), 77);
}

TEST_F(MainTest, AMissingClipFileIsNamedWithWhereItsClassesAreUsed)
{
    // Each message must name the missing file and also something that needs it: another clip file,
    // or a class in the case of the splash.
    const std::pair<std::string, std::string> cases[] = {
        {"clips/kit.xml", "clips/ads/surfaces.xml:"},
        {"clips/panda/puppets.xml", "clips/ads/surfaces.xml:"},
        {"clips/shell/splash.xml", "the class \"Loading\""},
    };
    for (const auto& [file, use] : cases) {
        // The content is kept so that the file can be put back, which leaves the next case with
        // one missing file only.
        const std::string content = *package->read(file);
        package->remove(file);
        EXPECT_THAT(
            [this] {
                restart();
                settle();
            },
            testing::ThrowsMessage<std::runtime_error>(
                AllOf(HasSubstr(use), HasSubstr(file + " is missing"))));
        package->put(file, content);
    }
}

TEST_F(MainTest, TrackingStartsWithoutPrintingASecret)
{
    trackReviewPrompt();
    std::string console;
    // Joined lines let a single substring prove that the four messages follow each other directly
    // and in this order.
    for (const std::string& line : host().takeConsoleLines())
        console += line + '\n';
    EXPECT_THAT(console, HasSubstr("attribution: started\nattribution: first packages\n"
                                   "game analytics: started\nattribution: event\n"));
    for (const auto* secret : {"attributionAppToken", "reviewPromptEventToken", "analyticsGameKey",
                               "analyticsGameSecret"})
        EXPECT_THAT(console, Not(HasSubstr(machine().settings.text(secret))));
}

} // namespace
} // namespace lunvasso
