#pragma once

#include "runtime/Geometry.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace lunvasso {

/// Makes a benchmark run that many frames on each of the screens that matter.
void onEachScreen(benchmark::internal::Benchmark* benchmark, int frames);
Size screenOf(const benchmark::State& state);

/// Times `frame` once an iteration, in processor time, and reports the median, the 99th percentile
/// and the slowest frame, in milliseconds and as multiples of `floorMs`.
void timeFrames(benchmark::State& state, double floorMs, const std::function<void()>& frame);

/// The median processor time of `frame`, in milliseconds.
double medianMs(int frames, const std::function<void()>& frame);

} // namespace lunvasso
