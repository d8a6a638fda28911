/*
 * Keeps timers in a list of weak pointers while the Subscription handed to the caller owns each
 * one, so dropping the handle is enough to stop a timer. fireDue first gathers the due timers,
 * then runs them, and clears dead entries on the way.
 */
#include "runtime/Timers.h"

#include "runtime/machine/Clock.h"

namespace lunvasso {

Subscription Timers::after(double milliseconds, std::function<void()> action)
{
    return start(milliseconds, std::nullopt, std::move(action));
}

Subscription Timers::every(double milliseconds, std::function<void()> action)
{
    return start(milliseconds, milliseconds, std::move(action));
}

Subscription Timers::start(double delayMs, std::optional<double> periodMs,
                           std::function<void()> action)
{
    auto timer = std::make_shared<Timer>(
        Timer{{}, std::move(action), clock_.elapsedMs() + delayMs, periodMs});
    // The list takes its weak reference before the only strong one moves into the handle.
    timers_.push_back(timer);
    return Subscription(std::move(timer));
}

void Timers::fireDue()
{
    const double now = clock_.elapsedMs();
    // Strong references, so a timer whose handle goes away during its own action lives until the
    // loop ends. Actions may also start timers, as timers_ is no longer being walked by then.
    std::vector<std::shared_ptr<Timer>> due;
    std::erase_if(timers_, [&](const std::weak_ptr<Timer>& entry) {
        const auto timer = entry.lock();
        if (!timer || timer->ended)
            return true;
        if (timer->dueMs <= now)
            due.push_back(timer);
        return false;
    });
    std::stable_sort(due.begin(), due.end(),
                     [](const auto& one, const auto& other) { return one->dueMs < other->dueMs; });

    for (const auto& timer : due) {
        // An earlier action in this round may have ended this one.
        if (timer->ended)
            continue;
        if (timer->periodMs) {
            const double onTheBeat = timer->dueMs + *timer->periodMs;
            // Due at 100 with a period of 50: fired at 120 it is next due at 150, on the beat;
            // fired at 170 it has missed 150 and is next due at 220.
            timer->dueMs = onTheBeat > now ? onTheBeat : now + *timer->periodMs;
        } else {
            // Ended before the action runs, so the handle already reads as inactive inside it.
            timer->ended = true;
        }
        timer->action();
    }
}

std::optional<double> Timers::nextDueMs() const
{
    std::optional<double> next;
    for (const auto& entry : timers_) {
        if (const auto timer = entry.lock(); timer && !timer->ended)
            next = std::min(timer->dueMs, next.value_or(timer->dueMs));
    }
    return next;
}

} // namespace lunvasso
