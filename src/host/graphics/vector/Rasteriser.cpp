/*
 * Turns contours into smooth-edged pixels with AGG and lays a plain colour or a gradient through
 * them. Both public calls go the same way: begin() clears the cells and sets the clip, points
 * mapped to the canvas are added, and finish() sweeps the covered rows and hands their spans to an
 * Ink. Strokes are outlined in the shape's own units and mapped afterwards, so an uneven matrix
 * stretches the line's width too. The tools are kept between calls and hold one shape at a time.
 */
#include "host/graphics/vector/Rasteriser.h"

#include "host/graphics/pixels/Lanes.h"
#include "runtime/Numbers.h"

#include <agg_rasterizer_scanline_aa_nogamma.h>
#include <agg_scanline_p.h>
#include <agg_vcgen_dash.h>
#include <agg_vcgen_stroke.h>

#include <utility>

namespace lunvasso {

namespace {

using Cells = agg::rasterizer_scanline_aa_nogamma<agg::rasterizer_sl_clip_dbl>;

/// A dot, which is a line of no length, is given this length so that it gets its caps.
constexpr double shortestLine = 1e-3;
/// Round joins are cut into steps as if there were this many times more pixels, up to a limit.
constexpr double roundness = 2;
constexpr double finestRoundness = 40;
/// A round join is left pointed, which is much quicker, if that shows by less than this in pixels.
constexpr double unseenPoint = 0.08;

std::uint32_t weightOf(double opacity)
{
    return toInt(std::clamp(opacity, 0.0, 1.0) * lanes::whole + 0.5);
}

/// `weight` runs from 0 to lanes::whole.
Pixel weighed(Pixel pixel, std::uint32_t weight)
{
    constexpr Pixel evenBytes = 0x00FF00FF;
    // Two bytes are multiplied at once, each with 8 spare bits above it for the product. The
    // second pair is not shifted back, as its products already end in the right bytes. A byte of
    // 200 at weight 128 becomes 200 * 128 >> 8 = 100.
    return ((pixel & evenBytes) * weight >> 8 & evenBytes) |
           ((pixel >> 8 & evenBytes) * weight & ~evenBytes);
}

Pixel over(Pixel top, Pixel bottom)
{
    return top + weighed(bottom, lanes::whole - (top >> 24));
}

LUNVASSO_WIDE void layEvenly(Pixel* target, int count, Pixel color)
{
    lanes::combineRows(target, target, count, [color](auto, auto bottom) {
        return lanes::over(lanes::all(color), bottom);
    });
}

int stepOfRamp(float x, float y, bool radial)
{
    constexpr float last = std::tuple_size_v<Ramp> - 1;
    // Adding a half rounds to the nearest entry: halfway along a ramp of 256 colours would give
    // 0.5 * 255 + 0.5 = 128. Clamping before the cast keeps far-off places on the end colours.
    const float along = (radial ? std::sqrt(x * x + y * y) : x) * last + 0.5F;
    return static_cast<int>(along > 0 ? std::min(along, last) : 0);
}

/// For pixels that lie on a line through the gradient, from `start` on.
LUNVASSO_WIDE void layRamp(Pixel* target, int count, const Paint& paint, Point start, Point step,
                           std::uint32_t weight)
{
    constexpr int batchSize = 128;
    std::array<Pixel, batchSize> colors;
    for (int done = 0; done < count; done += batchSize) {
        const int batch = std::min(batchSize, count - done);
        const Point from = start + step * done;
        for (int index = 0; index < batch; ++index)
            colors[index] = stepOfRamp(float(from.x) + float(step.x) * index,
                                       float(from.y) + float(step.y) * index, paint.radial);
        for (int index = 0; index < batch; ++index)
            colors[index] = (*paint.ramp)[colors[index]];
        lanes::combineRows(target + done, colors.data(), batch, [weight](auto top, auto bottom) {
            return lanes::over(lanes::weigh(top, lanes::all(weight)), bottom);
        });
    }
}

/// Lays a paint on the pixels of a canvas, as far as a shape covers them (0 to 255).
class Ink {
public:
    // The product applies from right to left: pixel corner to pixel centre, to the shape, to the
    // ramp. Pixel (3, 7) is thus sampled at (3.5, 7.5).
    Ink(const Canvas& canvas, const Paint& paint, const Matrix& toShape)
        : canvas_(canvas), paint_(paint), weight_(weightOf(paint.opacity)),
          toRamp_(paint.toRamp * toShape * Matrix::translation({0.5, 0.5}))
    {
    }

    void layEdge(int x, int y, int count, const std::uint8_t* covers) const
    {
        Pixel* target = canvas_.at(x, y);
        for (int index = 0; index < count; ++index) {
            const Pixel color = paint_.ramp ? rampAt(x + index, y) : paint_.color;
            target[index] = over(weighed(color, weightFor(covers[index])), target[index]);
        }
    }

    void layStretch(int x, int y, int count, std::uint8_t cover) const
    {
        Pixel* target = canvas_.at(x, y);
        const std::uint32_t weight = weightFor(cover);
        // Along a row only x changes, so a linear ramp with `a` at 0 has one colour for the whole
        // stretch and can go the plain way below.
        if (paint_.ramp && (paint_.radial || toRamp_.a != 0)) {
            layRamp(target, count, paint_, toRamp_.map(Point{double(x), double(y)}),
                    {toRamp_.a, toRamp_.b}, weight);
            return;
        }
        const Pixel color = weighed(paint_.ramp ? rampAt(x, y) : paint_.color, weight);
        if (color >= opaqueBlack)
            std::fill_n(target, count, color);
        else
            layEvenly(target, count, color);
    }

private:
    std::uint32_t weightFor(std::uint8_t cover) const
    {
        // Widens 0..255 to 0..256, so that full cover keeps the whole weight: 255 + 1 = 256, and
        // 256 * weight_ >> 8 is weight_.
        return (cover + (cover >> 7)) * weight_ >> 8;
    }

    Pixel rampAt(int x, int y) const
    {
        const Point place = toRamp_.map(Point{double(x), double(y)});
        return (*paint_.ramp)[stepOfRamp(float(place.x), float(place.y), paint_.radial)];
    }

    const Canvas& canvas_;
    const Paint& paint_;
    std::uint32_t weight_;
    Matrix toRamp_; ///< From a pixel's corner.
};

/// Hands a contour to one of AGG's generators.
void feed(auto& generator, const Contour& contour)
{
    generator.remove_all();
    unsigned command = agg::path_cmd_move_to;
    for (const Point point : contour.points)
        generator.add_vertex(point.x, point.y, std::exchange(command, agg::path_cmd_line_to));

    // The contour needs at least one point. AGG drops points that coincide, so a dot would
    // otherwise have no direction and yield nothing. A closed dot is left open, so that it has
    // ends to cap.
    const Point first = contour.points.front();
    if (std::ranges::all_of(contour.points, [&](Point point) { return point == first; }))
        generator.add_vertex(first.x + shortestLine, first.y, agg::path_cmd_line_to);
    else if (contour.closed)
        generator.add_vertex(0, 0, unsigned{agg::path_cmd_end_poly} | agg::path_flags_close);
}

/// Calls take(point, startsAnew) for each point that a generator makes.
void drain(auto& generator, auto take)
{
    generator.rewind(0);
    Point point;
    // The stop command is 0 and ends the loop. End-of-polygon commands carry no point and are
    // passed over; the rasteriser closes each outline itself.
    while (const unsigned command = generator.vertex(&point.x, &point.y)) {
        if (agg::is_vertex(command))
            take(point, agg::is_move_to(command));
    }
}

Contours dashesOf(const Contours& contours, const Stroke& stroke)
{
    agg::vcgen_dash dasher;
    const std::vector<double>& lengths = stroke.dashes;
    // An odd list is gone through twice, so that it ends with a gap.
    const std::size_t count = lengths.size() * (1 + lengths.size() % 2);
    // {5, 3, 2} becomes dash 5 gap 3, dash 2 gap 5, dash 3 gap 2. The pattern outlasts the
    // remove_all() in feed(), so it is set once for all contours.
    for (std::size_t index = 0; index < count; index += 2)
        dasher.add_dash(std::max(lengths[index % lengths.size()], shortestLine),
                        lengths[(index + 1) % lengths.size()]);
    dasher.dash_start(stroke.dashOffset);

    Contours dashes;
    for (const Contour& contour : contours) {
        feed(dasher, contour);
        drain(dasher, [&](Point point, bool startsAnew) {
            if (startsAnew)
                dashes.emplace_back();
            dashes.back().points.push_back(point);
        });
    }
    // Within a gap the dasher gives a move for each corner it passes, which leaves contours of a
    // single point. If they stayed, feed() would turn them into dots.
    std::erase_if(dashes, [](const Contour& dash) { return dash.points.size() < 2; });
    return dashes;
}

void setUp(agg::vcgen_stroke& stroker, const Stroke& stroke, const Matrix& matrix)
{
    constexpr std::array caps{agg::butt_cap, agg::round_cap, agg::square_cap};
    constexpr std::array joins{agg::miter_join_revert, agg::miter_join_round, agg::bevel_join};
    const double density = std::sqrt(std::abs(matrix.a * matrix.d - matrix.b * matrix.c));
    stroker.width(stroke.width);
    stroker.line_cap(caps.at(static_cast<std::size_t>(stroke.cap)));
    stroker.line_join(joins.at(static_cast<std::size_t>(stroke.join)));
    // The limit is how far a corner's tip may lie from the line's middle, in half widths. A width
    // of 10 at density 2 makes 10 pixels to each side and a limit of 1 + 0.08 / 10 = 1.008; a tip
    // beyond that is rounded.
    stroker.miter_limit(stroke.join == Stroke::Join::Round
                            ? 1 + unseenPoint / (density * stroke.width / 2)
                            : stroke.miterLimit);
    stroker.inner_join(agg::inner_jag); // The usual one leaves gaps in a thick line's tight bends.
    stroker.approximation_scale(std::clamp(density * roundness, 1.0, finestRoundness));
}

} // namespace

struct Rasteriser::Tools {
    void begin(const PixelRect& area, bool evenOdd)
    {
        // clip_box() also resets the cells, so this has to come before the first point.
        cells.clip_box(area.left, area.top, area.right, area.bottom);
        cells.filling_rule(evenOdd ? agg::fill_even_odd : agg::fill_non_zero);
    }

    void add(Point point, bool startsAnew)
    {
        if (startsAnew)
            cells.move_to_d(point.x, point.y);
        else
            cells.line_to_d(point.x, point.y);
    }

    void addStrokes(const Contours& contours, const Matrix& matrix)
    {
        for (const Contour& contour : contours) {
            feed(stroker, contour);
            drain(stroker,
                  [&](Point point, bool startsAnew) { add(matrix.map(point), startsAnew); });
        }
    }

    void finish(const Canvas& canvas, const Matrix& matrix, const Paint& paint)
    {
        // A matrix without an inverse flattens the shape, and nothing is laid. rewind_scanlines()
        // closes the last outline, sorts the cells, and fails if there are none.
        const auto toShape = matrix.inverse();
        if (!toShape || !cells.rewind_scanlines())
            return;
        const Ink ink(canvas, paint, *toShape);
        line.reset(cells.min_x(), cells.max_x());
        // Edges clipped to the box can leave cells in the row or column just past the canvas. Rows
        // come in rising order, so the first one past the bottom ends the sweep; `count` is cut at
        // the right.
        while (cells.sweep_scanline(line) && line.y() < canvas.area.bottom) {
            // A negative length marks a stretch that is evenly covered.
            auto next = line.begin();
            for (unsigned left = line.num_spans(); left > 0; --left, ++next) {
                const auto& span = *next;
                const int count = std::min(std::abs(span.len), canvas.area.right - span.x);
                if (span.len < 0)
                    ink.layStretch(span.x, line.y(), count, *span.covers);
                else
                    ink.layEdge(span.x, line.y(), count, span.covers);
            }
        }
    }

    Cells cells;
    agg::scanline32_p8 line;
    agg::vcgen_stroke stroker;
};

Rasteriser::Rasteriser() : tools_(std::make_unique<Tools>()) {}

// Defined here, where Tools is complete, as unique_ptr needs that to delete it.
Rasteriser::~Rasteriser() = default;

void Rasteriser::fill(const Canvas& canvas, const Contours& contours, const Matrix& matrix,
                      const Paint& paint, bool evenOdd)
{
    tools_->begin(canvas.area, evenOdd);
    for (const Contour& contour : contours) {
        // The address marks the first point of each contour, so `point` has to stay a reference: a
        // copy would never match, and no contour would be started.
        for (const Point& point : contour.points)
            tools_->add(matrix.map(point), &point == contour.points.data());
    }
    tools_->finish(canvas, matrix, paint);
}

void Rasteriser::stroke(const Canvas& canvas, const Contours& contours, const Matrix& matrix,
                        const Paint& paint, const Stroke& stroke)
{
    // A stroke's outline can overlap itself, and the even-odd rule would leave holes there.
    tools_->begin(canvas.area, false);
    setUp(tools_->stroker, stroke, matrix);
    if (stroke.dashes.empty())
        tools_->addStrokes(contours, matrix);
    else
        tools_->addStrokes(dashesOf(contours, stroke), matrix);
    tools_->finish(canvas, matrix, paint);
}

} // namespace lunvasso
