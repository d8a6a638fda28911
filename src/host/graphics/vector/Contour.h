#pragma once

#include "runtime/Geometry.h"

#include <vector>

namespace lunvasso {

/// One unbroken stroke of the pen, with its curves cut into short straight steps.
struct Contour {
    std::vector<Point> points;
    bool closed = false;
};

using Contours = std::vector<Contour>;

/// The box around all points, taken through the matrix. There must be one.
Rect boxAround(const Contours& contours, const Matrix& matrix = {});

/// Traces lines, curves and arcs into contours.
class Pen {
public:
    Point position() const { return position_; }

    void moveTo(Point point);
    void lineTo(Point point);
    void curveTo(Point firstHandle, Point secondHandle, Point end);
    /// Along an ellipse turned by `degrees`, chosen among the four as in an SVG path.
    void arcTo(Point radii, double degrees, bool large, bool clockwise, Point end);
    void close();

    Contours finish() { return std::move(contours_); }

private:
    Contours contours_;
    Point position_;
    bool down_ = false;
};

} // namespace lunvasso
