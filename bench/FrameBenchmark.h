#pragma once

#include "runtime/Geometry.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace lunvasso {

double wallMs();
/// The processor time used so far, in milliseconds, the kernel's share included. Unlike the wall
/// clock it stands still while other programs have their turn.
double processorMs();
/// The processor time that the work takes.
double durationMs(const std::function<void()>& work);

/// What each frame of a run has cost, in milliseconds.
class FrameTimes {
public:
    void add(double ms) { times_.push_back(ms); }
    void clear() { times_.clear(); }

    const std::vector<double>& inOrder() const { return times_; }
    double total() const;
    double percentile(std::size_t percent) const;
    double median() const { return percentile(50); }
    double slowest() const { return percentile(100); }

    /// Reports the frames, in milliseconds and as multiples of the floor.
    void report(benchmark::State& state, double floorMs) const;

private:
    std::vector<double> times_;
};

/// A benchmark here is a whole run of frames, played once, whose results are its counters.
void once(benchmark::internal::Benchmark* benchmark);
/// Once on each of the screens that matter.
void onEachScreen(benchmark::internal::Benchmark* benchmark);
Size screenOf(const benchmark::State& state);

} // namespace lunvasso
