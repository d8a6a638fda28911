#include "host/graphics/pixels/Canvas.h"

#include "runtime/Numbers.h"

#include <cmath>

namespace lunvasso {

namespace {

/// Far beyond any screen, yet sums of a few such coordinates do not overflow.
constexpr int farthest = 1 << 26;
/// In pixels.
constexpr double thinnestVisible = 0.1;

int floorToPixel(double coordinate)
{
    const int cut = std::clamp(toInt(coordinate), -farthest, farthest);
    return cut > coordinate ? cut - 1 : cut;
}

} // namespace

PixelPoint PixelPoint::nearest(Point point)
{
    return {floorToPixel(point.x + 0.5), floorToPixel(point.y + 0.5)};
}

PixelRect PixelRect::around(const Rect& rect)
{
    return {floorToPixel(rect.left()), floorToPixel(rect.top()), -floorToPixel(-rect.right()),
            -floorToPixel(-rect.bottom())};
}

PixelRect PixelRect::nearest(const Rect& rect)
{
    // A box from a transform without a finite scale is nowhere, not a pixel at the origin.
    if (!std::isfinite(rect.x) || !std::isfinite(rect.y) || !(rect.width >= thinnestVisible) ||
        !(rect.height >= thinnestVisible))
        return {};
    const auto from = PixelPoint::nearest({rect.left(), rect.top()});
    const auto to = PixelPoint::nearest({rect.right(), rect.bottom()});
    return {from.x, from.y, std::max(to.x, from.x + 1), std::max(to.y, from.y + 1)};
}

Canvas Canvas::cropped(const PixelRect& to) const
{
    const PixelRect part = area.intersected(to);
    return part.isEmpty() ? Canvas{} : Canvas{at(part.left, part.top), stride, part};
}

} // namespace lunvasso
