/*
 * Turns curves into short straight steps, so that contours hold nothing but points. The pen keeps
 * a position and whether it is down; a contour opens with the first line after a move, and curves
 * and arcs end up as calls of lineTo. Their step counts come from one estimate, stepsFor, which
 * keeps the error within a fixed tolerance until a cap is reached.
 */
#include "host/graphics/vector/Contour.h"

#include "runtime/Numbers.h"

#include <algorithm>

namespace lunvasso {

namespace {

/// How far a step may stray from its curve, in units.
constexpr double tolerance = 0.04;
// Enough for a bend of up to about 2949; beyond that, steps may stray further than the tolerance.
constexpr int maxSteps = 96;

double length(Point vector)
{
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

/// The steps that a curve needs, from the greatest second derivative along it.
int stepsFor(double bend)
{
    // A step of 1/n strays by at most bend / (8 * n * n), which is solved for n here: a bend of 30
    // gives 9.7, so 10 steps. A straight, even curve has no bend and takes 1.
    return std::clamp(toInt(std::ceil(std::sqrt(bend / (8 * tolerance)))), 1, maxSteps);
}

} // namespace

Rect boxAround(const Contours& contours, const Matrix& matrix)
{
    Point low{HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL};
    for (const Contour& contour : contours) {
        for (const Point local : contour.points) {
            const Point point = matrix.map(local);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

void Pen::moveTo(Point point)
{
    position_ = point;
    down_ = false;
}

void Pen::lineTo(Point point)
{
    if (!down_)
        contours_.push_back({{position_}});
    down_ = true;
    position_ = point;
    contours_.back().points.push_back(point);
}

void Pen::curveTo(Point firstHandle, Point secondHandle, Point end)
{
    const Point start = position_;
    // A cubic's second derivative changes linearly along it, so its greatest length is at one of
    // the two ends.
    const int steps = stepsFor(6 * std::max(length(start - firstHandle * 2 + secondHandle),
                                            length(firstHandle - secondHandle * 2 + end)));
    for (int step = 1; step < steps; ++step) {
        const double t = static_cast<double>(step) / steps;
        const double s = 1 - t;
        lineTo(start * (s * s * s) + firstHandle * (3 * s * s * t) +
               secondHandle * (3 * s * t * t) + end * (t * t * t));
    }
    lineTo(end);
}

void Pen::arcTo(Point radii, double degrees, bool large, bool clockwise, Point end)
{
    const double cos = std::cos(toRadians(degrees));
    const double sin = std::sin(toRadians(degrees));
    radii = {std::abs(radii.x), std::abs(radii.y)};
    const Matrix fromCircle{radii.x * cos, radii.x * sin, -radii.y * sin, radii.y * cos};
    const auto toCircle = fromCircle.inverse();
    // A zero radius leaves no inverse, and a chord of no length would be a divisor of 0 below.
    if (!toCircle || end == position_) {
        lineTo(end);
        return;
    }

    // Where the ellipse is a unit circle, which grows if it cannot span the chord.
    const Point from = toCircle->map(position_);
    const Point half = (toCircle->map(end) - from) * 0.5;
    const double halfChord = length(half);
    const double radius = std::max(1.0, halfChord);
    // Stretches the half chord's normal to reach the centre. A half chord of 0.5 gives 1.73, so
    // the centre lies 0.87 from the chord; one of 1 or more gives 0, which puts the centre on the
    // chord's middle.
    const double rise = std::sqrt(radius * radius - halfChord * halfChord) / halfChord;
    const Point centre = from + half + Point{-half.y, half.x} * (large == clockwise ? -rise : rise);

    const double shortWay = 2 * std::asin(halfChord / radius);
    const double sweep =
        (large ? 2 * std::numbers::pi - shortWay : shortWay) * (clockwise ? 1 : -1);
    const double start = std::atan2(from.y - centre.y, from.x - centre.x);
    // An even count puts a point on the arc's middle, which is often its extreme.
    const int steps = (stepsFor(sweep * sweep * radius * std::max(radii.x, radii.y)) + 1) / 2 * 2;
    for (int step = 1; step < steps; ++step) {
        const double angle = start + sweep * step / steps;
        lineTo(fromCircle.map(centre + Point{std::cos(angle), std::sin(angle)} * radius));
    }
    lineTo(end);
}

void Pen::close()
{
    if (!down_)
        return;
    contours_.back().closed = true;
    // The pen is lifted at the contour's start, so a line drawn next opens a new contour from
    // there.
    moveTo(contours_.back().points.front());
}

} // namespace lunvasso
