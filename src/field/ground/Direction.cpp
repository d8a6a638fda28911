#include "field/ground/Direction.h"

#include "runtime/Geometry.h"
#include "shell/MyFuncs.h"

#include <cmath>

namespace lunvasso {

Direction directionOf(Point offset)
{
    // atan2 takes a negative zero for a step to the left.
    if (offset == Point{})
        return DIRECTION_RIGHT;
    return static_cast<Direction>(
        MyFuncs::translateRadianTo8Direction(std::atan2(offset.y, offset.x)));
}

} // namespace lunvasso
