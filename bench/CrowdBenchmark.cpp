#include "Crowd.h"
#include "Floor.h"
#include "FrameBenchmark.h"

namespace lunvasso {

namespace {

constexpr int halfAMinute = 660;

/// From a cold start, so the slowest frame is the first. The median should stay within four floors.
void animatedCrowd(benchmark::State& state)
{
    const double floorMs = measureFloor(screenOf(state));
    Crowd crowd(screenOf(state));
    FrameTimes times;
    while (state.KeepRunning()) {
        for (int frame = 0; frame < halfAMinute; ++frame)
            times.add(durationMs([&] { crowd.runFrame(); }));
    }
    times.report(state, floorMs);
}

BENCHMARK(animatedCrowd)->Apply(onEachScreen);

} // namespace

} // namespace lunvasso
