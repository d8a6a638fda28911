/*
 * Supplies the clocks, the frame statistics and the settings that the benchmarks share. Work is
 * timed by processor time, while wallMs serves where waiting has to count. FrameTimes keeps the
 * raw values in order and derives every figure from them on request.
 */
#include "FrameBenchmark.h"

#include <algorithm>
#include <ctime>
#include <numeric>

namespace lunvasso {

namespace {

double readMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

} // namespace

double wallMs()
{
    return readMs(CLOCK_MONOTONIC);
}

double processorMs()
{
    return readMs(CLOCK_PROCESS_CPUTIME_ID);
}

double durationMs(const std::function<void()>& work)
{
    const double start = processorMs();
    work();
    // The clock covers the whole process, so work done by its other threads in the meantime counts
    // too.
    return processorMs() - start;
}

double FrameTimes::total() const
{
    return std::accumulate(times_.begin(), times_.end(), 0.0);
}

double FrameTimes::percentile(std::size_t percent) const
{
    std::vector<double> sorted = times_;
    std::ranges::sort(sorted);
    // Takes a measured value without interpolating: with 660 frames the median is index 659 * 50 /
    // 100 = 329 of the sorted copy, and 100 gives the last. With no frames, at() throws.
    return sorted.at((sorted.size() - 1) * percent / 100);
}

void FrameTimes::report(benchmark::State& state, double floorMs) const
{
    state.counters["floor_ms"] = floorMs;
    state.counters["frames"] = static_cast<double>(times_.size());
    state.counters["slowest_ms"] = slowest();
    state.counters["median/floor"] = median() / floorMs;
    state.counters["p99/floor"] = percentile(99) / floorMs;
}

void once(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

void onEachScreen(benchmark::internal::Benchmark* benchmark)
{
    once(benchmark->Args({640, 1120})->Args({1080, 1920}));
}

Size screenOf(const benchmark::State& state)
{
    return {static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
}

} // namespace lunvasso
