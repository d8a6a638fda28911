/*
 * Runs a DesktopHost on a virtual desktop while a second thread acts as the user, then checks what
 * was drawn and which events the game saw. run() builds the host and the scene, blocks the test's
 * thread in the host's loop and returns its exit code. The two threads meet in the locked event
 * list, which the game's handlers fill and the user polls, and in the pixels on the screen. A user
 * function has to end the run itself by closing the window, pressing a key or raising a signal.
 * The frame pacer is tested apart, with no window.
 */
#include "host/desktop/DesktopHost.h"
#include "host/storage/AssetFolder.h"
#include "host/storage/DiskFileSystem.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/machine/Audio.h"
#include "support/Eventually.h"
#include "support/VirtualDesktop.h"

#include <gmock/gmock.h>

#include <csignal>
#include <future>
#include <mutex>

namespace lunvasso {
namespace {

using testing::ElementsAre;

// These repeat the fills of the scene below as numbers, to be compared with pixels read from the
// screen, so both have to change together.
constexpr Color green = 0x00C000;
constexpr Color red = 0xE00000;
constexpr Color blue = 0x0000E0;

/// A red button in the upper left of a green stage, which a click turns blue.
constexpr auto scene = R"(<clips><clip class="Scene">
    <box width="640" height="1120" anchor="topleft" fill="#00c000"/>
    <clip name="button" frames="2" x="160" y="280">
      <at frame="1" do="hold"/>
      <box during="1" width="80" height="80" fill="#e00000"/>
      <box during="2" width="80" height="80" fill="#0000e0"/>
    </clip>
  </clip></clips>)";

/// The host runs on the test's thread, and the user on another.
class DesktopHostTest : public testing::Test {
protected:
    DesktopHostTest()
    {
        // An entry with an equals sign sets a variable and one without removes it. This is done
        // before a host exists, so that the host starts under the virtual desktop's settings.
        for (const std::string& change : desktop.environment()) {
            const auto equals = change.find('=');
            if (equals == std::string::npos)
                unsetenv(change.c_str());
            else
                setenv(change.substr(0, equals).c_str(), change.c_str() + equals + 1, 1);
        }
        // Only these few real assets are copied to the temporary folder, where the scene above is
        // the one clip file.
        const AssetFolder real(AssetFolder::locate());
        DiskFileSystem assets(folder / "assets");
        for (const char* file : {"settings.json", "art/icon.svg", "sound/ClickSound.ogg"})
            assets.write(file, real.read(file).value());
        assets.write("clips/scene.xml", scene);
    }

    /// Runs `user` at the window, and returns the exit code that this leads to.
    int run(
        const std::function<void()>& user, const std::function<void()>& prepare = [] {})
    {
        // The subscriptions are declared after the host and so are destroyed before it. `prepare`
        // comes last because it may need the runtime, the audio and the scene's own handlers in
        // place.
        DesktopHost host({.dataDir = folder / "data", .assets = folder / "assets"});
        const auto listening = buildScene();
        prepare();

        std::atomic<bool> ended = false;
        auto sitting = std::async(std::launch::async, [&] {
            // A failed ASSERT leaves only the `user` lambda, and an exception becomes a recorded
            // failure, so control reaches the next line either way. There a failure, or a loop
            // that does not end in time, leads to a signal, so that host.run() on the other thread
            // is not left waiting.
            EXPECT_NO_THROW(desktop.findWindow(); user());
            if (HasFailure() || !eventually([&] { return ended.load(); })) {
                ADD_FAILURE() << "the window had to be closed by force";
                kill(getpid(), SIGTERM);
            }
        });
        const int code = host.run();
        // Releases the other thread from its polling. It is then waited for, because it refers to
        // locals of this function.
        ended = true;
        sitting.get();
        return code;
    }

    // Takes the lock because the game's handlers call this on the test's thread while the user's
    // thread polls in hears().
    void note(std::string_view event)
    {
        const std::lock_guard lock(mutex_);
        events.emplace_back(event);
    }
    // Waits until `event` is the newest entry. Older entries do not count: after "press" and
    // "release", waiting for "press" fails. So wait for the last event that an action causes.
    bool hears(const std::string& event)
    {
        return eventually([&] {
            const std::lock_guard lock(mutex_);
            return !events.empty() && events.back() == event;
        });
    }
    // Polls, because a change in the game reaches the screen only some time later.
    bool shows(Point point, Color color)
    {
        return eventually([&] { return desktop.colorAt(point) == color; });
    }

    VirtualDesktop desktop;
    TemporaryFolder folder;
    // Grows over all runs of one test. It is read without the lock only after run() has returned,
    // when the user's thread has finished.
    std::vector<std::string> events;
    std::atomic<int> frameCount = 0;

private:
    // Puts the scene on the stage and returns the subscriptions, which the caller holds for as
    // long as the handlers are to be called.
    std::vector<Subscription> buildScene()
    {
        Stage& stage = runtime().stage();
        Clip& button = stage.addChild(library().make("Scene")).child<Clip>("button");
        // Makes a handler that changes the frame rate before it notes the event, so a user who
        // waits for the event finds the new rate already set. A rate of 0 stops the frames while
        // the window is away.
        const auto follow = [this, &stage](const char* event, double frameRate) {
            return [=, this, &stage] {
                stage.setFrameRate(frameRate);
                note(event);
            };
        };

        std::vector<Subscription> listening;
        for (const auto type : {PointerEvent::press, PointerEvent::move, PointerEvent::release})
            listening.push_back(button.on(type, [this](const auto& event) { note(event.type); }));
        // A click is not noted as an event. It shows only in the button turning blue, which is why
        // no list of expected events contains it.
        listening.push_back(button.on(PointerEvent::click, [&](const auto&) { button.holdAt(2); }));
        listening.push_back(runtime().deactivate.subscribe(follow("deactivate", 0)));
        listening.push_back(runtime().activate.subscribe(follow("activate", 22)));
        listening.push_back(runtime().exiting.subscribe([this] { note("exiting"); }));
        listening.push_back(runtime().everyFrame.subscribe([this] { ++frameCount; }));
        return listening;
    }

    std::mutex mutex_;
};

TEST_F(DesktopHostTest, TheWindowFitsTheMonitorAndAClickShows)
{
    const int code = run([&] {
        const Size size = desktop.windowSize();
        EXPECT_LT(size.height, VirtualDesktop::monitor.height);
        EXPECT_NEAR(size.width, size.height * 640 / 1120, 1);

        // The button sits at 160 of 640 and 280 of 1120, a quarter of the way along both sides,
        // whatever size the window was given.
        const Point button{size.width / 4, size.height / 4};
        ASSERT_TRUE(shows(button, red));
        EXPECT_TRUE(desktop.windowHasIcon());
        desktop.click(button);
        EXPECT_TRUE(shows(button, blue));
        desktop.closeWindow();
    });
    EXPECT_EQ(code, 0);
    EXPECT_THAT(events, ElementsAre("press", "release", "exiting"));
}

TEST_F(DesktopHostTest, AResizedWindowKeepsTheScreensShape)
{
    run([&] {
        // Half size, with a bar of 340 on either side.
        desktop.resize({1000, 560});
        // The height sets the scale: 560 / 1120 is one half, so the stage is 320 wide and covers
        // the columns 340 to 659. The pixels on both sides of each edge are checked next.
        const Point button{340 + 80, 140};
        ASSERT_TRUE(shows(button, red));
        EXPECT_EQ(desktop.colorAt({339, 300}), 0U);
        EXPECT_EQ(desktop.colorAt({340, 300}), green);
        EXPECT_EQ(desktop.colorAt({660, 300}), 0U);

        // At half size the button is 40 wide, so 17 to either side of its centre stays inside it,
        // and the drag still counts as a click.
        desktop.drag(button - Point{17, 17}, button + Point{17, 17});
        ASSERT_TRUE(shows(button, blue));
        // The window is not closed here, so the keys have to end the run, or run() reports a
        // failure and forces it.
        desktop.pressKey("a");
        desktop.pressKey("Escape");
    });
    EXPECT_THAT(events, ElementsAre("press", "move", "release", "exiting"));
}

TEST_F(DesktopHostTest, WhileMinimisedNoFrameRunsButTimersFire)
{
    // Declared out here because they have to outlive the lambdas that assign them and stay active
    // throughout the run.
    Subscription leaving;
    Subscription timer;
    run(
        [&] {
            ASSERT_TRUE(shows({1, 1}, green));
            desktop.minimise();
            ASSERT_TRUE(hears("timer"));
            desktop.restore();
            ASSERT_TRUE(hears("activate"));
            EXPECT_TRUE(shows({1, 1}, green));
            kill(getpid(), SIGINT);
        },
        [&] {
            leaving = runtime().deactivate.subscribe([&] {
                // The count is taken on deactivation and compared 200 ms later. At 22 frames a
                // second about four frames would have passed in that time.
                timer = runtime().timers.after(200, [this, framesBefore = frameCount.load()] {
                    EXPECT_EQ(frameCount, framesBefore);
                    note("timer");
                });
            });
        });
    EXPECT_THAT(events, ElementsAre("deactivate", "timer", "activate", "exiting"));
}

TEST_F(DesktopHostTest, MinimisingEndsAPressWithoutAClick)
{
    run([&] {
        const Size size = desktop.windowSize();
        const Point button{size.width / 4, size.height / 4};
        ASSERT_TRUE(shows(button, red));
        // The pointer is still down when the window goes away. The game gets a "release" before
        // "deactivate" but no click, so the button is still red after the return.
        desktop.press(button);
        ASSERT_TRUE(hears("press"));
        desktop.minimise();
        ASSERT_TRUE(hears("deactivate"));
        desktop.restore();
        EXPECT_TRUE(shows(button, red));
        kill(getpid(), SIGTERM);
    });
    EXPECT_THAT(events, ElementsAre("press", "release", "deactivate", "activate", "exiting"));
}

TEST_F(DesktopHostTest, SoundRestsWhileMinimisedAndRunsOnEvenIfTheDeviceHasGone)
{
    for (const char* driverOnReturn : {"dummy", "none"}) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::vector<Subscription> listening;
        // Started by a timer of no delay once "deactivate" has been handled, so the sound begins
        // while the window is already away. After 150 ms its position has to be 0 still, and
        // "completed" may come only after the return.
        const auto playWhileAway = [&] {
            const auto channel = machine().audio.load("ClickSound")->play(0, 1);
            listening.push_back(channel->completed.subscribe([this] { note("completed"); }));
            listening.push_back(runtime().timers.after(150, [this, channel] {
                EXPECT_EQ(channel->positionMs(), 0);
                note("rested");
            }));
        };
        run(
            [&] {
                desktop.minimise();
                ASSERT_TRUE(hears("rested"));
                desktop.restore();
                ASSERT_TRUE(hears("completed"));
                kill(getpid(), SIGTERM);
            },
            [&] {
                // Set after the host was built with the "dummy" driver, so it can matter only to a
                // device opened later. The sound has to complete with either driver.
                setenv("SDL_AUDIODRIVER", driverOnReturn, 1);
                listening.push_back(runtime().deactivate.subscribe(
                    [&] { listening.push_back(runtime().timers.after(0, playWhileAway)); }));
            });
    }
}

TEST_F(DesktopHostTest, SoundsCompleteWithAndWithoutAnAudioDevice)
{
    for (const char* driver : {"dummy", "none"}) {
        setenv("SDL_AUDIODRIVER", driver, 1);
        Subscription completion;
        run(
            [&] {
                ASSERT_TRUE(hears(driver));
                kill(getpid(), SIGTERM);
            },
            [&] {
                const auto channel = machine().audio.load("ClickSound")->play(0, 1);
                // The driver's name serves as the event, so the list shows which of the two runs
                // completed its sound.
                completion = channel->completed.subscribe([&] { note(driver); });
            });
    }
    EXPECT_THAT(events, ElementsAre("dummy", "exiting", "none", "exiting"));
}

TEST(FramePacerTest, HoldsTheRateButDoesNotCatchUpAfterASlowFrame)
{
    FramePacer pacer;
    // Each frame begins 3 ms late, yet 22 frames at 22 a second end at 1000 ms and not at 1066, so
    // lateness does not add up.
    for (int frame = 0; frame < 22; ++frame)
        pacer.frameBegins(pacer.dueMs() + 3, 22);
    EXPECT_NEAR(pacer.dueMs(), 1000, 0.001);

    // This frame is 500 ms late. The next is due one interval after it, 1500 + 45.45, and the
    // missed frames are dropped.
    pacer.frameBegins(1500, 22);
    EXPECT_NEAR(pacer.dueMs(), 1545, 1);
}

} // namespace
} // namespace lunvasso
