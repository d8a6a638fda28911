#pragma once

#include "runtime/Geometry.h"
#include "runtime/Numbers.h"

namespace lunvasso {

/// Both coordinates cut toward zero.
inline Point wholePoint(Point point)
{
    return {static_cast<double>(toInt(point.x)), static_cast<double>(toInt(point.y))};
}

inline Point pointAt(int x, int y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

inline double squaredLength(Point offset)
{
    return offset.x * offset.x + offset.y * offset.y;
}

inline bool isWithin(Point offset, double radius)
{
    return squaredLength(offset) <= radius * radius;
}

/// A step of length 1 along the offset; no step for no offset.
inline Point unitAlong(Point offset)
{
    const double length = std::sqrt(squaredLength(offset));
    return length > 0 ? Point{offset.x / length, offset.y / length} : Point{};
}

/// A step of length 1; 0 degrees is to the right, 90 down.
inline Point unitAt(double degrees)
{
    return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
}

/// Whether the offset's angle, in whole degrees, lies in a window centred on the heading.
inline bool liesAhead(Point offset, int heading, double windowDegrees)
{
    const int angle = toInt(toDegrees(std::atan2(offset.y, offset.x)));
    return std::abs(std::remainder(angle - heading, 360)) <= windowDegrees / 2;
}

} // namespace lunvasso
