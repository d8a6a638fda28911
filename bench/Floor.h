#pragma once

#include "runtime/Geometry.h"

namespace lunvasso {

/// The yardstick of all frames, in milliseconds: the least that showing a crowd can cost. It is
/// cairo copying a finished backdrop and blending a hundred finished pandas onto whole pixels.
/// Call it while no host exists.
double measureFloor(Size screen);

} // namespace lunvasso
