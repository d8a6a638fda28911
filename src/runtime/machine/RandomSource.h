#pragma once

#include "runtime/Numbers.h"

namespace lunvasso {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    /// A uniform real in [0, 1).
    virtual double next() = 0;

    /// A uniform whole number from min to max, both included; min for the empty range.
    int between(int min, int max)
    {
        return toInt(min + std::floor(next() * (static_cast<double>(max) - min + 1)));
    }
};

} // namespace lunvasso
