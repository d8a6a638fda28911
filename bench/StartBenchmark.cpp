#include "Fever.h"
#include "Play.h"
#include "runtime/display/Stage.h"
#include "shell/Main.h"
#include "support/ChildProcess.h"

#include <algorithm>

namespace lunvasso {

namespace {

constexpr double frameMs = 1000 / Stage::nominalFrameRate;
constexpr int topLevel = 9;

/// From the start of a new process until it has drawn the splash, by the wall clock. It should stay
/// within half a second.
void splash(benchmark::State& state)
{
    const TemporaryFolder dataFolder;
    while (state.KeepRunning()) {
        const double start = wallMs();
        ChildProcess drive({driveProgram(), "--draw", "--data-dir", dataFolder.path()});
        drive.send("frames 1\n");
        if (drive.nextLine() != R"({"ok":true})")
            throw std::runtime_error("lunvasso-drive failed: " + drive.errors());
        state.counters["splash_ms"] = wallMs() - start;
    }
}

/// How much of its window the first switch's gate would use if the frames were paced as on the
/// desktop. Beyond 500 ms it would start over. It is tested once the scene is built, before that
/// frame is drawn; counting the drawing as well gives the time until the scene is on the screen.
void firstSwitch(benchmark::State& state)
{
    Play play(crowdedSave(topLevel), Stage::size);
    const Main& main = Main::getInstance();
    while (state.KeepRunning()) {
        play.runUntil([&] { return !main.findChild("splash"); });
        const std::size_t opening = play.times().inOrder().size() - 1;
        const Subscription stopwatch = runtime().everyFrame.subscribe(
            [&] { state.counters["build_ms"] = play.frameSoFarMs(); }, -1);
        play.runUntil(Play::findScene);

        const std::vector<double>& times = play.times().inOrder();
        double pacedMs = 0;
        for (std::size_t frame = opening; frame + 1 < times.size(); ++frame)
            pacedMs += std::max(times[frame], frameMs);
        state.counters["gate_ms"] = pacedMs + state.counters["build_ms"];
        state.counters["shown_ms"] = pacedMs + times.back();
    }
}

BENCHMARK(splash)->Apply(once);
BENCHMARK(firstSwitch)->Apply(once);

} // namespace

} // namespace lunvasso
