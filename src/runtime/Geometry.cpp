/*
 * Computes with rectangles and affine maps. Rectangles without area count as empty throughout the
 * set operations, and overlaps() rests on intersected(). Transform::toMatrix() builds the linear
 * part first and then derives the translation from it.
 */
#include "runtime/Geometry.h"

#include "runtime/Numbers.h"

#include <algorithm>

namespace lunvasso {

// The right and bottom edges are outside, so a point on the border between two adjoining
// rectangles belongs to one of them.
bool Rect::contains(Point point) const
{
    return point.x >= left() && point.x < right() && point.y >= top() && point.y < bottom();
}

bool Rect::overlaps(const Rect& other) const
{
    return !intersected(other).isEmpty();
}

Rect Rect::united(const Rect& other) const
{
    if (other.isEmpty())
        return *this;
    if (isEmpty())
        return other;
    const Point from{std::min(x, other.x), std::min(y, other.y)};
    return {from.x, from.y, std::max(right(), other.right()) - from.x,
            std::max(bottom(), other.bottom()) - from.y};
}

Rect Rect::intersected(const Rect& other) const
{
    const Point from{std::max(x, other.x), std::max(y, other.y)};
    const Rect common{from.x, from.y, std::min(right(), other.right()) - from.x,
                      std::min(bottom(), other.bottom()) - from.y};
    // Rectangles that are apart give a negative width or height, and those that merely touch give
    // zero. Both become the same Rect{}.
    return common.isEmpty() ? Rect{} : common;
}

Rect Matrix::map(const Rect& rect) const
{
    const Point corner = map(Point{rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Negative edge components move the corner left or up. A map with a=0, b=1, c=-1, d=0 takes
    // the 4 by 2 rectangle at the origin to x=-2, y=0, width 2, height 4.
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0),
            std::abs(across.x) + std::abs(down.x), std::abs(across.y) + std::abs(down.y)};
}

std::optional<Matrix> Matrix::inverse() const
{
    const double determinant = a * d - b * c;
    // Besides zero, this refuses NaN, infinite and subnormal determinants, by which a division
    // would give useless numbers.
    if (!std::isnormal(determinant))
        return std::nullopt;
    return Matrix{d / determinant,
                  -b / determinant,
                  -c / determinant,
                  a / determinant,
                  (c * ty - d * tx) / determinant,
                  (b * tx - a * ty) / determinant};
}

Matrix Transform::toMatrix() const
{
    Matrix matrix{scaleX, 0, 0, scaleY, 0, 0};
    if (rotation != 0 || skew != 0) {
        const double xAxis = toRadians(rotation);
        const double yAxis = toRadians(rotation + skew);
        matrix = {scaleX * std::cos(xAxis), scaleX * std::sin(xAxis), -scaleY * std::sin(yAxis),
                  scaleY * std::cos(yAxis)};
    }
    // tx and ty are still zero here, so map() applies the linear part alone. With scale 2, pivot
    // (10, 0) and x=5, the shift is -10 and tx is -5; the pivot lands at 20 - 5 = 15, its own
    // place moved by x.
    const Point pivotShift = pivot - matrix.map(pivot);
    matrix.tx = x + pivotShift.x;
    matrix.ty = y + pivotShift.y;
    return matrix;
}

} // namespace lunvasso
