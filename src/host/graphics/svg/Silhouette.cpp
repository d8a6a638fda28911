/*
 * Reduces an SVG part to the shapes that count for touching and measuring, without their colours.
 * The walk hands every element a copy of its parent's state, which the element updates from its
 * attributes before its shape is added with the clips in force. A touch is tested against the
 * overall box, then a shape's box, its clips, its stroke and its winding. Two overall boxes are
 * gathered on the way, one for round ends and corners and one with room for spikes.
 */
#include "host/graphics/svg/Silhouette.h"

#include "host/graphics/svg/SvgPart.h"
#include "host/graphics/svg/SvgSyntax.h"

#include <algorithm>
#include <cmath>

namespace lunvasso {

namespace {

using Figure = Silhouette::Figure;

/// The box around a figure whose stroke reaches that far from its contours.
Rect boxAround(const Figure& figure, double reach)
{
    // The box starts inside out, so that the first point sets both corners.
    Point low{HUGE_VAL, HUGE_VAL};
    Point high{-HUGE_VAL, -HUGE_VAL};
    const Matrix& m = figure.matrix;
    for (const Contour& contour : figure.contours) {
        for (const Point local : contour.points) {
            const Point point = m.map(local);
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    const Point margin = Point{std::hypot(m.a, m.c), std::hypot(m.b, m.d)} * reach;
    const Point size = high - low + margin * 2;
    Rect box{low.x - margin.x, low.y - margin.y, size.x, size.y};
    // Clips are gathered in the same coordinates as this box, so their bounds can cut it directly.
    for (const auto& clip : figure.clips)
        box = box.intersected(clip->bounds());
    return box;
}

// Sums the edges to the right of the point, signed by their direction. In the square (0,0), (4,0),
// (4,4), (0,4) the point (2,2) has just the edge at x = 4 on its right, which gives 1.
int windingAround(const Contour& contour, Point point)
{
    int winding = 0;
    Point from = contour.points.back();
    for (const Point to : contour.points) {
        // Counting an end at the point's own height to one side only makes a corner that the
        // contour passes through there count once, not twice.
        if ((from.y <= point.y) != (to.y <= point.y) &&
            from.x + (point.y - from.y) / (to.y - from.y) * (to.x - from.x) > point.x)
            winding += to.y > from.y ? 1 : -1;
        from = to;
    }
    return winding;
}

bool passesWithin(const Contour& contour, Point point, double reach)
{
    const auto dot = [](Point p, Point q) { return p.x * q.x + p.y * q.y; };
    Point from = contour.closed ? contour.points.back() : contour.points.front();
    for (const Point to : contour.points) {
        const Point step = to - from;
        // The share of the step at which the point's foot lies. Clamping it to the edge makes the
        // ends round.
        const double along = from == to ? 0 : dot(point - from, step) / dot(step, step);
        const Point gap = point - from - step * std::clamp(along, 0.0, 1.0);
        if (dot(gap, gap) <= reach * reach)
            return true;
        from = to;
    }
    return false;
}

bool covers(const Figure& figure, Point point)
{
    if (!figure.bounds.contains(point) ||
        !std::ranges::all_of(figure.clips, [&](auto& clip) { return clip->contains(point); }))
        return false;
    const Point local = figure.matrix.inverse().value_or(Matrix{}).map(point);
    int winding = 0;
    for (const Contour& contour : figure.contours) {
        if (figure.strokeWidth > 0 && passesWithin(contour, local, figure.strokeWidth / 2))
            return true;
        winding += windingAround(contour, local);
    }
    // Where a contour runs round the point twice, the winding is 2: covered as a rule, but a hole
    // with `evenOdd`. A remainder of -1 counts as odd too.
    return figure.filled && (figure.evenOdd ? winding % 2 : winding) != 0;
}

} // namespace

/// What an element inherits from those around it.
struct Silhouette::Context {
    Matrix matrix;
    bool inClipPath = false; ///< There only the contours count, whatever their paint.
    bool filled = true;
    bool stroked = false;
    bool evenOdd = false;
    bool hidden = false;
    bool roundCorners = false;
    double strokeWidth = 1;
    double miterLimit = 4;
    std::vector<std::shared_ptr<const Silhouette>> clips;

    void enter(const SvgElement& element)
    {
        // No value and "inherit" keep the parent's flag. For `filled`, "none" matches the word,
        // and true == false clears the flag; "red" does not match, and false == false sets it.
        const auto update = [&](bool& flag, std::string_view name, std::string_view word, bool is) {
            if (const std::string_view value = element[name]; !value.empty() && value != "inherit")
                flag = (value == word) == is;
        };
        matrix = matrix * readTransform(element);
        update(evenOdd, inClipPath ? "clip-rule" : "fill-rule", "evenodd", true);
        update(hidden, "visibility", "visible", false);
        // The defaults for paint stay in force here: filled, with no stroke.
        if (inClipPath)
            return;
        update(filled, "fill", "none", false);
        update(stroked, "stroke", "none", false);
        update(roundCorners, "stroke-linejoin", "round", true);
        strokeWidth = readLength(element, "stroke-width", strokeWidth);
        miterLimit = readLength(element, "stroke-miterlimit", miterLimit);
    }
};

Silhouette::Silhouette(const SvgPart& part)
{
    add(part, part.content(), {});
}

bool Silhouette::contains(Point point) const
{
    return bounds_.contains(point) &&
           std::ranges::any_of(figures_, [&](auto& figure) { return covers(figure, point); });
}

void Silhouette::add(const SvgPart& part, const SvgElement& element, Context context)
{
    if (element["display"] == "none")
        return;
    context.enter(element);
    if (const SvgElement* clipPath = part.definition(element["clip-path"])) {
        if ((*clipPath)["clipPathUnits"] == "objectBoundingBox")
            clipPath->source.fail("clipPathUnits=\"objectBoundingBox\" is not supported");
        auto clip = std::make_shared<Silhouette>();
        // The fresh context keeps the paint, visibility and clips of the clipped element away from
        // the clip's shapes.
        clip->add(part, *clipPath, {.matrix = context.matrix, .inClipPath = true});
        context.clips.push_back(std::move(clip));
    }
    addFigure(readContours(element), context);
    for (const SvgElement& child : element.children)
        add(part, child, context);
}

void Silhouette::addFigure(std::vector<Contour> contours, const Context& context)
{
    const double strokeWidth = context.stroked ? std::max(context.strokeWidth, 0.0) : 0;
    // A hidden shape is left out alone, since add() still visits the children, which may be
    // visible again.
    if (contours.empty() || context.hidden || (!context.filled && strokeWidth == 0) ||
        !context.matrix.inverse())
        return;
    Figure figure{std::move(contours), context.matrix, context.filled,
                  context.evenOdd,     strokeWidth,    context.clips};
    // Measured once the clips are in the figure, because they cut the box.
    figure.bounds = boxAround(figure, strokeWidth / 2);
    if (figure.bounds.isEmpty())
        return;

    constexpr double squareEnd = 1.5; // In half widths of the stroke, like a mitre's limit.
    // With a stroke 2 wide, a limit of 4 gives a reach of 4, and round corners one of 1.5.
    const double spike = context.roundCorners ? squareEnd : std::max(squareEnd, context.miterLimit);
    bounds_ = bounds_.united(figure.bounds);
    inkBounds_ = inkBounds_.united(boxAround(figure, spike * strokeWidth / 2));
    figures_.push_back(std::move(figure));
}

} // namespace lunvasso
