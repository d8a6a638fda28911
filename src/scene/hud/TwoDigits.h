#pragma once

#include "runtime/display/Clip.h"

#include <array>

namespace lunvasso {

/// Shows a number below 100 with the clips `digit0` (units) and `digit1` (tens) of a layout, each
/// of which has the digit d on frame d + 1. A single digit stands midway between their two places.
class TwoDigits {
public:
    explicit TwoDigits(const Container& holder);

    void show(int number);
    void hide();

private:
    Clip& digit0;
    Clip& digit1;
    const std::array<Point, 2> digitStdPointArray; ///< Where the layout has them.
};

} // namespace lunvasso
