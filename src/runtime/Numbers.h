#pragma once

#include <cmath>
#include <limits>
#include <numbers>

namespace lunvasso {

/// Cuts a real toward zero. Saturates at the ends of the range; not-a-number gives 0.
constexpr int toInt(double real)
{
    using Limits = std::numeric_limits<int>;
    if (real >= Limits::max())
        return Limits::max();
    if (real > Limits::min())
        return static_cast<int>(real);
    return real <= Limits::min() ? Limits::min() : 0;
}

inline double roundHalfUp(double real)
{
    const double whole = std::floor(real);
    return real - whole < 0.5 ? whole : whole + 1;
}

constexpr double toRadians(double degrees)
{
    return degrees * std::numbers::pi / 180;
}

constexpr double toDegrees(double radians)
{
    return radians * 180 / std::numbers::pi;
}

} // namespace lunvasso
