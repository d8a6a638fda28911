#pragma once

#include "runtime/Signal.h"

#include <optional>

namespace lunvasso {

class Clock;

/// One-shot and repeating timers on the run-time clock. They fire between frames, also while the
/// frame rate is 0. A repeating timer that is late fires once, not once for each period missed.
class Timers {
public:
    explicit Timers(const Clock& clock) : clock_(clock) {}

    Subscription after(double milliseconds, std::function<void()> action);
    Subscription every(double milliseconds, std::function<void()> action);

    /// Fires those that are due, the earliest first. One started meanwhile waits for the next call.
    void fireDue();
    /// When the next one is due, on the run-time clock, for a host that wants to sleep until then.
    std::optional<double> nextDueMs() const;

private:
    struct Timer : Subscription::Link {
        std::function<void()> action;
        double dueMs = 0;
        std::optional<double> periodMs;
    };

    Subscription start(double delayMs, std::optional<double> periodMs,
                       std::function<void()> action);

    const Clock& clock_;
    std::vector<std::weak_ptr<Timer>> timers_;
};

} // namespace lunvasso
