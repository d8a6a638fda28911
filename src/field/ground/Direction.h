#pragma once

#include <array>

namespace lunvasso {

/// The eight ways that a ground panda can face, clockwise from up.
enum Direction : int {
    DIRECTION_NONE = -1, ///< Keep the present one.
    DIRECTION_UP = 0,
    DIRECTION_UP_RIGHT = 1,
    DIRECTION_RIGHT = 2,
    DIRECTION_DOWN_RIGHT = 3,
    DIRECTION_DOWN = 4,
    DIRECTION_DOWN_LEFT = 5,
    DIRECTION_LEFT = 6,
    DIRECTION_UP_LEFT = 7
};

/// The angle of each direction, in degrees: 0 is to the right, 90 down.
inline constexpr std::array walkKakudoArray{270, 315, 0, 45, 90, 135, 180, 225};

struct Point;

/// The direction nearest to an offset; to the right for no offset.
Direction directionOf(Point offset);

} // namespace lunvasso
