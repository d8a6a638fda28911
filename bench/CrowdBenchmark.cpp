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
    timeFrames(state, floorMs, [&] { crowd.runFrame(); });
}

BENCHMARK(animatedCrowd)->Apply([](auto* benchmark) { onEachScreen(benchmark, halfAMinute); });

} // namespace

} // namespace lunvasso
