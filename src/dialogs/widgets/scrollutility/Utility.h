#pragma once

#include <cmath>

namespace lunvasso {

/// The arithmetic of the scroll list.
struct Utility {
    /// How far apart two points of a line are.
    static double _abs2pt(double a, double b) { return std::abs(a - b); }
};

} // namespace lunvasso
