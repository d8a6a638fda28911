/*
 * Runs the game on a headless host while keeping two records of it: the processor time of each
 * frame and a script of commands that replays the same input. Touches and frames alike go through
 * perform, which adds their cost to a running sum; runFrames closes that sum into one entry per
 * frame. The waiting methods are built on runFrames, so their frames are timed and scripted as
 * well.
 */
#include "Play.h"

#include "scene/TitleScene.h"
#include "shell/Launch.h"
#include "shell/Main.h"
#include "shell/SceneController.h"
#include "shell/util/FrameCounter.h"
#include "support/PreparedSave.h"

#include <utility>

namespace lunvasso {

namespace {

constexpr int patience = framesIn(120);

// Called while the host's arguments are being put together, so the save is on disk before the host
// opens the folder. This needs dataFolder_ to be declared before host_.
const std::filesystem::path& holding(const PreparedSave& save, const TemporaryFolder& folder)
{
    save.writeTo(folder.path());
    return folder.path();
}

} // namespace

Play::Play(const PreparedSave& save, Size screen, Drawn drawn)
    : host_({.dataDir = holding(save, dataFolder_),
             .screen = screen,
             .drawEveryFrame = drawn == Drawn::EveryFrame})
{
    perform(launchGame);
}

TitleScene* Play::findScene()
{
    return dynamic_cast<TitleScene*>(Main::getInstance().sceneController->getStartScene());
}

TitleScene& Play::scene()
{
    if (TitleScene* started = findScene())
        return *started;
    throw std::runtime_error("the game scene is not running");
}

void Play::runFrames(int count)
{
    // Written before the loop, which counts `count` down to zero.
    script_ << "frames " << count << '\n';
    for (; count > 0; --count) {
        frameStartMs_ = processorMs();
        perform([this] { host_.runFrames(1); });
        // Takes the sum and resets it: a touch of 2 ms followed by a frame of 5 ms is recorded as
        // 7 ms.
        times_.add(std::exchange(sinceLastFrameMs_, 0));
        // The interlude runs outside perform, so no frame pays for it. Testing the function first
        // keeps an interval of 0 from being used as a divisor when there is none.
        if (interlude_ && times_.inOrder().size() % interval_ == 0)
            interlude_();
    }
}

void Play::setInterlude(int interval, std::function<void()> interlude)
{
    interval_ = interval;
    interlude_ = std::move(interlude);
}

void Play::runUntil(const std::function<bool()>& isDone)
{
    // The condition is asked before the first frame, so one that already holds costs no frame.
    for (int frame = 0; !isDone(); ++frame) {
        if (frame == patience)
            throw std::runtime_error("the game did not do what the benchmark waited for");
        runFrames(1);
    }
}

void Play::skipToScene()
{
    runUntil(findScene);
    // Only the times go; the script keeps these frames, as a replay needs them too.
    forgetTimes();
}

void Play::press(Point point)
{
    note("down", point);
    perform([&] { host_.press(point); });
}

void Play::move(Point point)
{
    note("move", point);
    perform([&] { host_.move(point); });
}

void Play::release(Point point)
{
    note("up", point);
    perform([&] { host_.release(point); });
}

void Play::tap(const DisplayObject& object)
{
    const Point centre = object.stageBounds().centre();
    press(centre);
    release(centre);
}

void Play::perform(const std::function<void()>& action)
{
    sinceLastFrameMs_ += durationMs(action);
}

void Play::note(std::string_view command, Point point)
{
    // With this many digits a double reads back as exactly the same value, so a replay touches the
    // very same points.
    script_.precision(std::numeric_limits<double>::max_digits10);
    script_ << command << ' ' << point.x << ' ' << point.y << '\n';
}

} // namespace lunvasso
