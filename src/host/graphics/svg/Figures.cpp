/*
 * Flattens the elements of an SVG part into a list of shapes in the order of painting, and tells
 * whether a point touches them. The walk goes depth first: an element takes on what it inherits,
 * adds its clip as a layer, appends its own shape, then those of its children, and last fades that
 * whole run. A clip path is a list of its own, made by the same walk. Shapes are measured as they
 * are added, so that points outside the boxes are turned down early.
 */
#include "host/graphics/svg/Figures.h"

#include "host/graphics/svg/SvgFile.h"
#include "host/graphics/svg/SvgPart.h"
#include "host/graphics/svg/SvgStyle.h"
#include "host/graphics/svg/SvgSyntax.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace lunvasso {

namespace {

/// How far a figure's line reaches from its contours.
double reachOf(const Figure& figure)
{
    return figure.line ? figure.stroke.width / 2 : 0;
}

void measure(Figure& figure)
{
    const Matrix& m = figure.matrix;
    const Rect bare = boxAround(*figure.contours, m);
    // Under the matrix a round pen becomes an ellipse, and this is its reach along each axis. A
    // stroke 2 wide, scaled by 3, adds 3 on every side.
    const Point lineMargin = Point{std::hypot(m.a, m.c), std::hypot(m.b, m.d)} * reachOf(figure);
    const auto boxWith = [&](Point margin) {
        Rect box{bare.x - margin.x, bare.y - margin.y, bare.width + 2 * margin.x,
                 bare.height + 2 * margin.y};
        for (const auto& layer : figure.layers)
            box = layer->clip ? box.intersected(layer->clip->bounds()) : box;
        return box;
    };
    // The corner of a square end lies about 1.41 half widths from the line's end, which this
    // covers. For a mitred stroke 2 wide with a limit of 4, unscaled, the ink box grows by 4 and
    // the plain one by 1.
    constexpr double squareEnd = 1.5; // In half widths of the stroke, like a mitre's limit.
    const bool pointed = figure.stroke.join == Stroke::Join::Miter;
    figure.bounds = boxWith(lineMargin);
    figure.inkBounds =
        boxWith(lineMargin * (pointed ? std::max(squareEnd, figure.stroke.miterLimit) : squareEnd));
}

int windingAround(const Contour& contour, Point point)
{
    int winding = 0;
    Point from = contour.points.back();
    for (const Point to : contour.points) {
        // Looks for edges that cross a ray to the right. A level edge has both ends on the same
        // side and is skipped, which also keeps the divisor from being zero.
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
        // An open contour starts with a step of no length, for which 0 avoids dividing by zero and
        // tests the first point itself.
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
    const auto clipsAway = [&](auto& layer) {
        return layer->clip && !layer->clip->contains(point);
    };
    if (!figure.bounds.contains(point) || std::ranges::any_of(figure.layers, clipsAway))
        return false;
    // The stroke's width is given in the contours' own coordinates, so the point is taken there.
    // addFigure() lets in no matrix without an inverse.
    const Point local = figure.matrix.inverse().value_or(Matrix{}).map(point);
    int winding = 0;
    for (const Contour& contour : *figure.contours) {
        if (figure.line && passesWithin(contour, local, reachOf(figure)))
            return true;
        winding += windingAround(contour, local);
    }
    return figure.fill && (figure.evenOdd ? winding % 2 : winding) != 0;
}

} // namespace

/// What an element inherits from those around it.
struct Figures::Context {
    Matrix matrix;
    bool inClipPath = false; ///< There only the contours count, whatever their paint.
    SvgStyle style;
    std::vector<std::shared_ptr<const Layer>> layers;
};

Figures::Figures(const SvgPart& part)
{
    add(part, part.content(), {});
    figures_.shrink_to_fit();
}

bool Figures::contains(Point point) const
{
    return bounds_.contains(point) &&
           std::ranges::any_of(figures_, [&](auto& figure) { return covers(figure, point); });
}

void Figures::add(const SvgPart& part, const SvgElement& element, Context context)
{
    if (element["display"] == "none")
        return;
    context.matrix = context.matrix * readTransform(element, "transform");
    context.style.enter(element);
    if (const SvgElement* clipPath = part.definition(element["clip-path"])) {
        if ((*clipPath)["clipPathUnits"] == "objectBoundingBox")
            clipPath->source.fail("clipPathUnits=\"objectBoundingBox\" is not supported");
        auto clip = std::make_shared<Figures>();
        // The clip shapes follow the matrix of the element that they clip, its own transform
        // included, but not its style.
        clip->add(part, *clipPath, {.matrix = context.matrix, .inClipPath = true});
        context.layers.push_back(std::make_shared<Layer>(Layer{.clip = std::move(clip)}));
    }

    const std::size_t first = figures_.size();
    addFigure(part, element, context);
    for (const SvgElement& child : element.children)
        add(part, child, context);
    // The run from `first` now holds this element's shape and those below it, with inner opacities
    // already applied. The depth counts the element's own clip.
    if (const double opacity = readShare(element, "opacity", 1); opacity < 1)
        fade(first, context.layers.size(), opacity);
}

void Figures::addFigure(const SvgPart& part, const SvgElement& element, const Context& context)
{
    const SvgStyle& style = context.style;
    // A hidden element adds no shape itself, yet add() still goes on to its children.
    if (element.tag == "g" || style.hidden || !context.matrix.inverse())
        return;
    Figure figure{.contours = element.source.file->contoursOf(element),
                  .matrix = context.matrix,
                  .stroke = style.stroke,
                  .evenOdd = context.inClipPath ? style.clipsEvenOdd : style.evenOdd,
                  .lineBelowFill = style.lineBelowFill,
                  .layers = context.layers};
    if (figure.contours->empty())
        return;
    // In a clip path a default paint merely marks the shape as filled, which covers() asks for.
    figure.fill =
        context.inClipPath ? Paint{} : style.paint(style.fill, part, element, *figure.contours);
    if (!context.inClipPath && style.stroke.width > 0)
        figure.line = style.paint(style.line, part, element, *figure.contours);
    measure(figure);
    if (figure.bounds.isEmpty() || (!figure.fill && !figure.line))
        return;

    bounds_ = bounds_.united(figure.bounds);
    inkBounds_ = inkBounds_.united(figure.inkBounds);
    figures_.push_back(std::move(figure));
}

/// Makes the figures from `first` on, which share `depth` layers, translucent as a whole.
void Figures::fade(std::size_t first, std::size_t depth, double opacity)
{
    const auto faded = std::span(figures_).subspan(first);
    // A single paint cannot show through itself, so it needs no layer.
    if (faded.size() == 1 && (!faded[0].fill || !faded[0].line)) {
        // Nested opacities multiply: 0.5 within 0.5 leaves 0.25 of the paint's own.
        if (auto& paint = faded[0].fill ? faded[0].fill : faded[0].line)
            paint->opacity *= opacity;
        return;
    }
    const auto layer = std::make_shared<Layer>(Layer{.opacity = opacity});
    for (Figure& figure : faded)
        figure.layers.insert(figure.layers.begin() + depth, layer);
}

} // namespace lunvasso
