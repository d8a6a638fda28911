/*
 * Packs a raster into spans, row by row and from left to right, with the pixels they need in one
 * array of the same order. Drawing walks both together, so the source pointer must move past every
 * span it passes, drawn or not. Each span is blended, copied or laid as one colour, whichever its
 * flags allow. Opaque spans can also be noted in a cover, which then lets sprites further back
 * leave out what is hidden.
 */
#include "host/graphics/pixels/Sprite.h"

#include "host/graphics/pixels/Blender.h"

#include <optional>
#include <type_traits>

namespace lunvasso {

namespace {

/// A transparent stretch shorter than this is blended with its neighbours faster than it is
/// skipped.
constexpr int shortestGap = 8;

} // namespace

Sprite::Sprite(const Raster& raster) : area_(raster.area())
{
    if (area_.isEmpty())
        return;
    for (int y = area_.top; y < area_.bottom; ++y)
        findSpans(raster.row(y), y);
    // The opaque area is found on whole spans, before they are cut.
    findOpaqueArea();
    findEvenSpans(raster);

    // Counted only now, because cutting out even and clear stretches changes how many pixels are
    // kept.
    std::size_t count = 0;
    for (const Span& span : spans_)
        count += span.kept();
    pixels_.reserve(count);
    for (const Span& span : spans_) {
        const Pixel* first = raster.row(span.y) + (span.x - area_.left);
        pixels_.insert(pixels_.end(), first, first + span.kept());
    }
}

// `start` is where the pending blended span begins and `x` is how far the row has been examined. A
// long opaque or clear run closes the pending span; shorter ones are absorbed by it. A row that is
// wholly clear gets no span.
void Sprite::findSpans(const Pixel* row, int y)
{
    const int width = area_.width();
    const auto skip = [&](int x, auto fits) {
        return static_cast<int>(std::find_if_not(row + x, row + width, fits) - row);
    };
    const auto isClear = [](Pixel pixel) { return pixel == 0; };
    const auto isOpaque = [](Pixel pixel) { return pixel >= opaqueBlack; };
    const auto add = [&](int from, int to, bool opaque) {
        if (to > from)
            spans_.push_back({area_.left + from, y, static_cast<std::uint32_t>(to - from), opaque});
    };

    // Blended spans grow by whole lanes, which is how they are drawn.
    int start = skip(0, isClear);
    for (int x = start; x < width;) {
        // Runs are measured from `x`, not from where they really begin, so the first pixels of an
        // opaque run may end up in the blended span before it.
        if (const int solid = skip(x, isOpaque); solid - x >= shortestCopy) {
            add(start, x, false);
            add(x, solid, true);
            start = x = solid;
        } else if (const int clear = skip(x, isClear); clear - x >= shortestGap || clear == width) {
            add(start, x, false);
            start = x = clear;
        } else {
            // Moves on by at least one group of lanes, past any short opaque run: 3 opaque pixels
            // give a step of 8, and 8 of them a step of 16.
            x = std::min(width, x + ((solid - x) / lanes::size + 1) * lanes::size);
        }
    }
    add(start, width, false);
}

/// The tallest run of rows that are opaque nearly from side to side, as a backdrop's are.
void Sprite::findOpaqueArea()
{
    constexpr double nearly = 0.9;
    PixelRect run;
    for (const Span& span : spans_) {
        if (!span.opaque || span.length < area_.width() * nearly)
            continue;
        // Each row taken spans at least nine tenths of the width, so the intersection of a run
        // cannot become empty: at a width of 100, every left edge is at most 10 in and every right
        // edge at least 90.
        const PixelRect row{span.x, span.y, span.x + int(span.length), span.y + 1};
        const bool goesOn = !run.isEmpty() && run.bottom == row.top;
        run = goesOn ? PixelRect{std::max(run.left, row.left), run.top,
                                 std::min(run.right, row.right), row.bottom}
                     : row;
        if (run.height() > opaqueArea_.height())
            opaqueArea_ = run;
    }
}

// Cuts long stretches of one colour out of the spans, keeping their order. If such a stretch
// covers 20 to 45 of a span at x = 10 with length 50, the result is 10 to 30, 30 to 55 (even) and
// 55 to 60.
void Sprite::findEvenSpans(const Raster& raster)
{
    std::vector<Span> spans;
    spans.reserve(spans_.size());
    for (const Span& span : spans_) {
        const Pixel* row = raster.row(span.y) + (span.x - area_.left);
        const int length = static_cast<int>(span.length);
        const auto add = [&](int from, int to, bool opaque, bool even) {
            if (to > from)
                spans.push_back(
                    {span.x + from, span.y, static_cast<std::uint32_t>(to - from), opaque, even});
        };
        int start = 0;
        for (int x = 0; x < length;) {
            const Pixel colour = row[x];
            const int end = static_cast<int>(
                std::find_if(row + x, row + length, [&](Pixel pixel) { return pixel != colour; }) -
                row);
            if (end - x >= shortestEven) {
                add(start, x, span.opaque, false);
                // Laying a clear stretch would change nothing.
                if (colour != 0)
                    add(x, end, colour >= opaqueBlack, true);
                // Moves on past a clear stretch as well, which thereby belongs to no span.
                start = end;
            }
            x = end;
        }
        add(start, length, span.opaque, false);
    }
    spans.shrink_to_fit();
    spans_ = std::move(spans);
}

std::size_t Sprite::bytes() const
{
    return spans_.size() * sizeof(Span) + pixels_.size() * sizeof(Pixel);
}

LUNVASSO_WIDE void Sprite::draw(const Canvas& canvas, PixelPoint origin, const Blender& blender,
                                Hidden hidden) const
{
    // The canvas is moved into the sprite's coordinates, so spans need no shifting. With the
    // origin at x = 100 and a canvas from 0, the local area starts at -100 and a span at 5 lands
    // 105 pixels in.
    const Canvas local{canvas.topLeft, canvas.stride, canvas.area.moved(-origin)};
    const Pixel* source = pixels_.data();
    const auto lay = [&](const Span& span, int from, int to) {
        if (span.even) {
            // Only the first kept pixel is read, so where the span is cut does not matter.
            blender.layEven(local.at(from, span.y), *source, to - from);
            return;
        }
        const Pixel* first = source + (from - span.x);
        if (span.opaque)
            blender.layOpaque(local.at(from, span.y), first, to - from);
        else
            blender.lay(local.at(from, span.y), first, to - from);
    };
    // Looking up the cover row by row is left out of the loop where nothing hides the sprite.
    const auto layAll = [&](auto covered) {
        // A row above the canvas, so the first row drawn is sure to be looked up.
        int coverRow = local.area.top - 1;
        Cover::Stretch behind; // Among the sprite's own places.
        for (const Span& span : spans_) {
            // Spans are sorted by row, so none after this one can be on the canvas.
            if (span.y >= local.area.bottom)
                break;
            const int from = std::max(span.x, local.area.left);
            const int to = std::min(span.x + int(span.length), local.area.right);
            if (span.y >= local.area.top && from < to) {
                if constexpr (decltype(covered)::value) {
                    if (span.y != coverRow) {
                        coverRow = span.y;
                        const Cover::Stretch onScreen = hidden.at(span.y + origin.y);
                        behind = {onScreen.left - origin.x, onScreen.right - origin.x};
                    }
                }
                // Without a cover `behind` stays empty and the span is laid whole. Otherwise what
                // is hidden may split it in two: of 10 to 50 with 20 to 30 hidden, 10 to 20 and 30
                // to 50 are laid.
                if (behind.right <= from || to <= behind.left || behind.right <= behind.left) {
                    lay(span, from, to);
                } else {
                    if (from < behind.left)
                        lay(span, from, behind.left);
                    if (behind.right < to)
                        lay(span, behind.right, to);
                }
            }
            source += span.kept();
        }
    };
    if (hidden.cover) {
        layAll(std::true_type{});
    } else if (area_.intersected(local.area) == area_) {
        // Most sprites lie wholly on the canvas, and then no span needs cutting.
        for (const Span& span : spans_) {
            lay(span, span.x, span.x + int(span.length));
            source += span.kept();
        }
    } else {
        layAll(std::false_type{});
    }
}

// The cover takes pictures from front to back, so this must be called in that order. Blended spans
// are left out, as something may show through them.
void Sprite::hide(Cover& cover, int depth, PixelPoint origin) const
{
    // Opaque spans that meet, as those cut around a stretch in one colour do, are noted as one.
    std::optional<Span> run;
    // Joining matters because the cover keeps the wider of two stretches that do not meet. Against
    // 100 to 112 already noted, 10 to 20 and 20 to 30 would each lose, but 10 to 30 wins.
    const auto note = [&] {
        if (run)
            cover.add(depth, run->y + origin.y,
                      {run->x + origin.x, run->x + int(run->length) + origin.x});
    };
    for (const Span& span : spans_) {
        if (!span.opaque)
            continue;
        if (run && run->y == span.y && run->x + int(run->length) == span.x) {
            run->length += span.length;
        } else {
            note();
            run = span;
        }
    }
    // The last run has no span after it to cause its noting.
    note();
}

} // namespace lunvasso
