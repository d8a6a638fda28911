#include "FrameBenchmark.h"

#include <algorithm>
#include <ctime>

namespace lunvasso {

namespace {

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double durationMs(const std::function<void()>& frame)
{
    const double start = processorMs();
    frame();
    return processorMs() - start;
}

double percentile(std::vector<double>& times, std::size_t percent)
{
    std::ranges::sort(times);
    return times.at((times.size() - 1) * percent / 100);
}

} // namespace

void onEachScreen(benchmark::internal::Benchmark* benchmark, int frames)
{
    benchmark->Args({640, 1120})->Args({1080, 1920});
    benchmark->Iterations(frames)->Unit(benchmark::kMillisecond);
}

Size screenOf(const benchmark::State& state)
{
    return {static_cast<double>(state.range(0)), static_cast<double>(state.range(1))};
}

void timeFrames(benchmark::State& state, double floorMs, const std::function<void()>& frame)
{
    std::vector<double> times;
    for ([[maybe_unused]] auto iteration : state)
        times.push_back(durationMs(frame));

    state.counters["floor_ms"] = floorMs;
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["slowest_ms"] = percentile(times, 100);
    state.counters["median/floor"] = percentile(times, 50) / floorMs;
    state.counters["p99/floor"] = percentile(times, 99) / floorMs;
}

double medianMs(int frames, const std::function<void()>& frame)
{
    std::vector<double> times(frames);
    std::ranges::generate(times, [&] { return durationMs(frame); });
    return percentile(times, 50);
}

} // namespace lunvasso
