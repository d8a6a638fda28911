#pragma once

#include "runtime/machine/RandomSource.h"

#include <random>

namespace lunvasso {

/// The same seed gives the same numbers with every compiler, which the standard distributions do
/// not promise.
class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}

    double next() override
    {
        constexpr int bits = std::numeric_limits<double>::digits;
        return std::ldexp(static_cast<double>(engine_() >> (64 - bits)), -bits);
    }

private:
    std::mt19937_64 engine_;
};

} // namespace lunvasso
