/*
 * Feeds scripts of text commands to drive() through string streams and checks the answers, the
 * clocks and the events that the game receives. answersTo() runs one script to its end and keeps
 * the exit code. The fixture listens for deactivation, activation and exit from the start, so a
 * test can compare the whole course of events. A script that simply runs out also ends with
 * "exiting", unless the game has exited itself or failed.
 */
#include "drive/Driver.h"
#include "host/storage/DiskFileSystem.h"
#include "runtime/machine/Audio.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Device.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <sstream>

namespace lunvasso {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

constexpr auto ok = R"({"ok":true})";

struct DriverTest : RuntimeTest {
    DriverTest()
    {
        // The bar in the text stands for a line break, which the tree reports as \r, and the
        // quotation marks have to be escaped there. The hidden clip lies at the board's position
        // and must not be listed.
        useClips(R"(
            <clip class="Sign" frames="9">
              <clip name="board" x="100" y="200">
                <text name="words" width="80" height="40">熊猫|"好"</text>
              </clip>
              <clip name="secret" hidden="true"><box width="10" height="10" x="100" y="200"/></clip>
            </clip>)");
        sign = &place("Sign");
        note(runtime().deactivate, "deactivate");
        note(runtime().activate, "activate");
        note(runtime().exiting, "exiting");
    }

    // Keeps the pointer and not a copy of the name, so pass a string literal.
    void note(Signal<>& signal, const char* name)
    {
        listening.push_back(signal.subscribe([this, name] { events.emplace_back(name); }));
    }

    std::vector<std::string> answersTo(const std::string& script)
    {
        std::istringstream commands(script);
        std::stringstream answers;
        exitCode = drive(host(), commands, answers);
        std::vector<std::string> lines;
        for (std::string line; std::getline(answers, line);)
            lines.push_back(line);
        return lines;
    }

    Clip* sign = nullptr;
    // Stays -1 until drive() has returned.
    int exitCode = -1;
    std::vector<std::string> events;
    std::vector<Subscription> listening;
};

TEST_F(DriverTest, TheTreeListsWhatIsVisibleInDrawingOrder)
{
    EXPECT_THAT(
        answersTo("frames 3\r\n\n# A remark.\ntree"),
        ElementsAre(
            ok,
            testing::MatchesRegex(
                R"(\{"ok":true,"objects":\[)"
                R"(\{"path":"Sign","class":"Sign","frame":4,"bounds":\[60.0,180.0,80.0,40.0\]\},)"
                R"(\{"path":"Sign/board",[^}]*\},)"
                R"(\{"path":"Sign/board/words",[^}]*"text":"熊猫\\r\\"好\\""\}\]\})")));
    EXPECT_THAT(events, ElementsAre("exiting"));
    EXPECT_EQ(exitCode, 0);
}

TEST_F(DriverTest, TouchesAreHitTestedAndRunNoFrame)
{
    for (const auto type :
         {PointerEvent::press, PointerEvent::move, PointerEvent::release, PointerEvent::click})
        listening.push_back(
            sign->on(type, [this](const PointerEvent& event) { events.emplace_back(event.type); }));

    // The first tap misses the sign. The pointer then goes down on it but up far outside, which
    // gives the sign neither a release nor a click. The last tap gives all three events.
    EXPECT_THAT(answersTo("tap -5 -5\ndown 100 200\nmove 110.5 200\nup 500 500\ntap 100 200"),
                Each(ok));
    EXPECT_THAT(events, ElementsAre("press", "move", "press", "release", "click", "exiting"));
    EXPECT_EQ(sign->frame(), 1);
}

TEST_F(DriverTest, AnAbsenceMovesBothClocksAndAShiftOnlyTheWallClock)
{
    const double startMs = machine().clock.wallMs();
    const auto timer = runtime().timers.after(30'000, [this] { events.emplace_back("timer"); });

    // 22 frames are one second and the absence is 60, so 61,000 ms elapse. The shift of -3600.5
    // seconds shows in the wall clock alone. The timer of 30 seconds falls due during the absence,
    // hence its place between the two events.
    EXPECT_THAT(answersTo("frames 22\naway 60\nclock -3600.5"), Each(ok));
    EXPECT_EQ(machine().clock.elapsedMs(), 61'000);
    EXPECT_EQ(machine().clock.wallMs() - startMs, 61'000 - 3'600'500);
    EXPECT_THAT(events, ElementsAre("deactivate", "timer", "activate", "exiting"));
}

TEST_F(DriverTest, ReportsEachSoundOnceAndSavesScreenshots)
{
    machine().audio.load("ClickSound")->play(0, 1);
    const std::string picture = dataFolder / "a shot.png";
    // Asking for the sounds empties the list, so the second answer has none. The path contains a
    // space, so the command has to take the rest of the line.
    EXPECT_THAT(
        answersTo("sounds\nsounds\nshot " + picture),
        ElementsAre(R"({"ok":true,"sounds":["ClickSound"]})", R"({"ok":true,"sounds":[]})", ok));
    EXPECT_THAT(readFile(picture), StartsWith("\x89PNG"));
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndDoesNothing)
{
    // Covers an unknown word, a byte that is not valid UTF-8, missing and surplus arguments, and
    // numbers that are negative, broken or not finite. Each has to get an error of its own without
    // moving the clock.
    const std::string commands[] = {
        "dance",      "\xFF",
        "frames",     "frames -1",
        "frames 1.5", "frames 2 3",
        "tap 1",      "tap nan 1",
        "away -1",    "away inf",
        "clock",      "quit now",
        "shot",       "shot " + (dataFolder / "no/such/folder.png").string()};
    std::string script;
    for (const std::string& command : commands)
        script += command + '\n';

    const auto answers = answersTo(script);
    EXPECT_EQ(answers.size(), std::size(commands));
    EXPECT_THAT(answers, Each(StartsWith(R"({"error":")")));
    EXPECT_EQ(machine().clock.elapsedMs(), 0);
    EXPECT_THAT(events, ElementsAre("exiting"));
}

TEST_F(DriverTest, TheBackKeyEndsTheRunWithoutTheExitingEventIfTheGameSaysSo)
{
    // The handler suppresses the key's default and exits by itself. The key is still answered, but
    // the command after it is not, and no "exiting" is sent.
    const auto keys = runtime().keyDown.subscribe([](KeyEvent& event) {
        event.defaultSuppressed = true;
        runtime().exit(0);
    });
    EXPECT_THAT(answersTo("back\nframes 1"), ElementsAre(ok));
    EXPECT_TRUE(events.empty());
}

TEST_F(DriverTest, AGameThatFailsIsNoSuccess)
{
    // The first frame asks to exit with code 1, so the other four do not run, the answer is an
    // error and "tree" goes unanswered.
    const auto failing = runtime().everyFrame.subscribe([] { runtime().exit(1); });
    EXPECT_THAT(answersTo("frames 5\ntree"), ElementsAre(HasSubstr("error")));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(sign->frame(), 2);
}

TEST_F(DriverTest, AfterAFrameHasFailedEveryCommandGetsItsErrorAndNothingRuns)
{
    bool failed = false;
    const auto failing = runtime().everyFrame.subscribe([&] {
        // Throws the first time only. If a later command did run a frame, it would succeed and
        // move the sign beyond frame 2, which the checks below would notice.
        if (!std::exchange(failed, true))
            throw std::runtime_error("no clip file has the class \"Gone\"");
    });
    const auto answers = answersTo("frames 5\ntap 100 200\ntree\nframes 1\ndance");
    EXPECT_EQ(answers.size(), 5);
    EXPECT_THAT(answers, Each(R"({"error":"frames: no clip file has the class \"Gone\""})"));
    EXPECT_EQ(exitCode, 1);
    EXPECT_EQ(sign->frame(), 2);
    EXPECT_TRUE(events.empty());
}

TEST_F(DriverTest, TheBrowserTakesWebAddressesOnly)
{
    for (const char* address : {"file:///etc/passwd", "javascript:alert(1)", "--help", "a.invalid"})
        EXPECT_FALSE(machine().device.openInBrowser(address)) << address;
    const std::string page = "https://a.invalid/share?text=%E7%86%8A#top";
    // The host records the address, and it has to arrive with its escapes and fragment unchanged.
    EXPECT_TRUE(machine().device.openInBrowser(page));
    EXPECT_THAT(host().takeOpenedAddresses(), ElementsAre(page));
}

} // namespace
} // namespace lunvasso
