/*
 * Gives each picture its serial number and works out the geometry behind touch and bounds: the
 * exact outline of a shape, and the boxes of draw lists.
 */
#include "runtime/display/Picture.h"

#include <algorithm>
#include <cmath>

namespace lunvasso {

namespace {
std::uint64_t lastSerial = 0;
}

Picture::Picture(Kind kind, const Rect& bounds)
    : kind_(kind), serial_(++lastSerial), bounds_(bounds)
{
}

bool Shape::contains(Point point) const
{
    const Rect& box = bounds();
    if (!box.contains(point))
        return false;
    const Point half{box.width / 2, box.height / 2};
    const Point offset = point - box.centre();
    if (style.oval)
        return std::hypot(offset.x / half.x, offset.y / half.y) <= 1;
    const double radius = std::min({style.radius, half.x, half.y});
    // How far the point reaches into a corner's square. In a box of 100 by 40 with radius 10, an
    // offset of (45, 15) gives (5, 5), about 7.1 from the arc's centre and inside; (49, 19) gives
    // (9, 9), about 12.7 and outside.
    const Point intoCorner{std::abs(offset.x) - (half.x - radius),
                           std::abs(offset.y) - (half.y - radius)};
    return intoCorner.x <= 0 || intoCorner.y <= 0 ||
           std::hypot(intoCorner.x, intoCorner.y) <= radius;
}

// The base is built before the members, so both lists are measured before they are moved from.
Masked::Masked(DrawList maskList, DrawList contentList)
    : Picture(Kind::Masked, boundsOf(maskList).intersected(boundsOf(contentList))),
      mask(std::move(maskList)), content(std::move(contentList))
{
}

Rect boundsOf(const DrawList& list)
{
    Rect bounds;
    for (const DrawCommand& command : list)
        bounds = bounds.united(command.matrix.map(command.picture->bounds()));
    return bounds;
}

} // namespace lunvasso
