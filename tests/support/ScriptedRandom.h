#pragma once

#include "host/SeededRandom.h"

#include <deque>

namespace lunvasso {

/// Gives the numbers that a test has queued, and seeded ones when there are none.
class ScriptedRandom : public SeededRandom {
public:
    using SeededRandom::SeededRandom;

    /// Each in [0, 1).
    void queue(std::initializer_list<double> numbers) { queued_.insert(queued_.end(), numbers); }
    /// Makes a draw of between(min, max) give `result`.
    void queueBetween(int min, int max, int result)
    {
        queue({(result - min + 0.5) / (max - min + 1)});
    }
    std::size_t queuedCount() const { return queued_.size(); }

    double next() override
    {
        if (queued_.empty())
            return SeededRandom::next();
        const double number = queued_.front();
        queued_.pop_front();
        return number;
    }

private:
    std::deque<double> queued_;
};

} // namespace lunvasso
