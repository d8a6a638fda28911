#include "Fever.h"
#include "Floor.h"
#include "Play.h"
#include "dialogs/PopUp.h"
#include "runtime/display/Stage.h"
#include "scene/TitleScene.h"
#include "shell/Main.h"
#include "state/StatusManager.h"
#include "support/ChildProcess.h"

#include <algorithm>
#include <fstream>

namespace lunvasso {

namespace {

constexpr int topLevel = 9;
/// The floor is timed for so many frames after every so many of the fever's: some 300 in all.
constexpr int floorSpell = 15;
constexpr int framesBetweenSpells = 23;

/// From the launch to the fever's result. Only the fever's own frames count; `interlude` runs after
/// every so many of them.
void playBusiestFever(Play& play, const std::function<void()>& interlude = {})
{
    play.skipToScene();
    awaitBalloon(play);
    play.forgetTimes();
    play.setInterlude(framesBetweenSpells, interlude);
    playFever(play);
    play.setInterlude(0, {});
}

/// The busiest play. The median should stay within 6 floors and the 99th percentile within 15.
/// Other programs on the machine slow it down by turns that last about a second, so the floor is
/// timed in short spells between the fever's frames, under the same load.
void fever(benchmark::State& state)
{
    Floor floor(screenOf(state));
    Play play(crowdedSave(topLevel), screenOf(state));
    while (state.KeepRunning())
        playBusiestFever(play, [&] { floor.time(floorSpell); });
    play.times().report(state, floor.ms());
    state.counters["pandas_boxed"] = Main::getInstance().stm->totalCharaNum();
}

/// Closes the result and swipes on for a minute, then calls the next balloon.
void playOn(Play& play)
{
    TitleScene& scene = Play::scene();
    play.perform([&] { scene.closePopUp(scene.child<PopUp>("FeverResultPop")); });
    swipeUntil(play, [frames = framesIn(60)]() mutable { return frames-- == 0; });
    scene.fever.makeDue();
    awaitBalloon(play);
}

/// Without drawing, play should run at 100 times real time. The wall clock includes waiting for the
/// disk, on which the game is saved in every frame.
void undrawn(benchmark::State& state)
{
    constexpr int rounds = 4;
    Play play(crowdedSave(topLevel), Stage::size, Play::Drawn::No);
    play.skipToScene();
    awaitBalloon(play);
    play.forgetTimes();
    const auto speedAt = [&](double takenMs) {
        return play.times().inOrder().size() * 1000 / Stage::nominalFrameRate / takenMs;
    };
    const double start = wallMs();
    while (state.KeepRunning()) {
        playFever(play);
        state.counters["first_fever_x_by_cpu"] = speedAt(play.times().total());
        for (int round = 0; round < rounds; ++round) {
            playOn(play);
            playFever(play);
        }
    }
    state.counters["x_real_time"] = speedAt(wallMs() - start);
    state.counters["x_by_cpu"] = speedAt(play.times().total());
}

double peakMegabytes(const ChildProcess& process)
{
    std::ifstream status("/proc/" + std::to_string(process.id()) + "/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    double kibibytes = 0;
    if (!(status >> kibibytes))
        throw std::runtime_error("the system does not tell a process's peak memory");
    return kibibytes * 1024 / 1e6;
}

/// The same fever, touch for touch, in `lunvasso-drive --draw`. It should stay under 120 MB.
void feverMemory(benchmark::State& state)
{
    const PreparedSave save = crowdedSave(topLevel);
    Play rehearsal(save, screenOf(state), Play::Drawn::No);
    playBusiestFever(rehearsal);
    const std::string script = rehearsal.script();

    const TemporaryFolder dataFolder;
    save.writeTo(dataFolder.path());
    const std::string screen =
        std::to_string(state.range(0)) + 'x' + std::to_string(state.range(1));
    ChildProcess drive(
        {driveProgram(), "--draw", "--screen", screen, "--data-dir", dataFolder.path()});
    while (state.KeepRunning()) {
        drive.send(script);
        for (auto lines = std::ranges::count(script, '\n'); lines > 0; --lines) {
            if (drive.nextLine() != R"({"ok":true})")
                throw std::runtime_error("lunvasso-drive failed: " + drive.errors());
        }
    }
    state.counters["peak_MB"] = peakMegabytes(drive);
}

BENCHMARK(fever)->Apply(onEachScreen);
BENCHMARK(undrawn)->Apply(once);
BENCHMARK(feverMemory)->Apply(onEachScreen);

} // namespace

} // namespace lunvasso
