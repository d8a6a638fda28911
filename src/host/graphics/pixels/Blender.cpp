/*
 * Lays rows of premultiplied pixels over a canvas, eight at a time, after an optional tint and
 * fade. The constructor reduces a colour transform to a weight from 0 to 256 and two flags, by
 * which the laying methods choose a cheaper way where one will do. Tinting comes before weighing
 * and blending after both, since the blend reads the opacity that weighing has lowered.
 */
#include "host/graphics/pixels/Blender.h"

#include "runtime/Numbers.h"

namespace lunvasso {

namespace {

using lanes::Integers;
using lanes::Pixels;
using lanes::Reals;

Reals channelOf(Pixels pixels, int shift)
{
    return __builtin_convertvector(Integers(pixels >> shift & 0xFF), Reals);
}

// Multipliers and offsets act on the colour channels alone; the opacity passes through, and
// `color.alpha` is left to the weight. Offsets are scaled by the pixel's opacity because its
// colours are premultiplied.
Pixels tinted(Pixels pixels, const ColorTransform& color)
{
    const Reals opacity = channelOf(pixels, 24);
    const auto channel = [&](int index, int shift) {
        Reals value = channelOf(pixels, shift) * color.multiplier[index] +
                      opacity * (color.offset[index] * (1.0F / 255)) + 0.5F;
        // No channel may exceed the opacity, or the sum in lanes::over could carry into the next
        // channel. With opacity 128, red 64, multiplier 1 and offset 255, 64 + 128 + 0.5 is cut to
        // 128.
        value = value < opacity ? value : opacity;
        value = value > 0 ? value : 0;
        return Pixels(__builtin_convertvector(value, Integers)) << shift;
    };
    return (pixels & opaqueBlack) | channel(0, 16) | channel(1, 8) | channel(2, 0);
}

} // namespace

Blender::Blender(const ColorTransform& color)
    : color_(color),
      weight_(std::clamp<int>(toInt(color.alpha * lanes::whole + 0.5), 0, lanes::whole)),
      tints_(color.tints()), plain_(!tints_ && weight_ == lanes::whole)
{
}

LUNVASSO_WIDE void Blender::lay(const Canvas& canvas, const Raster& source) const
{
    const PixelRect& area = canvas.area;
    for (int y = area.top; y < area.bottom; ++y)
        lay(canvas.at(area.left, y), source.row(y), area.width());
}

LUNVASSO_WIDE void Blender::layChanged(Pixel* target, const Pixel* source, int count) const
{
    const Pixels weight = lanes::all(weight_);
    if (tints_) {
        lanes::combineRows(target, source, count,
                           [weight, color = color_](Pixels top, Pixels bottom) {
                               return lanes::over(lanes::weigh(tinted(top, color), weight), bottom);
                           });
    } else {
        lanes::combineRows(target, source, count, [weight](Pixels top, Pixels bottom) {
            return lanes::over(lanes::weigh(top, weight), bottom);
        });
    }
}

/// Every lane is combined on its own, so the colour is made ready once and gives the same pixels as
/// laying a row of it would.
LUNVASSO_WIDE void Blender::layEven(Pixel* target, Pixel color, int count) const
{
    Pixels top = lanes::all(color);
    if (!plain_)
        top = lanes::weigh(tints_ ? tinted(top, color_) : top, lanes::all(weight_));
    // The opacity is the highest byte, so this finds a fully opaque colour, which would leave
    // nothing of the bottom.
    if (top[0] >= opaqueBlack)
        lanes::combineRows(target, target, count, [top](Pixels, Pixels) { return top; });
    else
        lanes::combineRows(target, target, count,
                           [top](Pixels, Pixels bottom) { return lanes::over(top, bottom); });
}

LUNVASSO_WIDE void Blender::fill(const Canvas& canvas, Color color) const
{
    const Pixels paint =
        lanes::weigh(tinted(lanes::all(opaqueBlack | color), color_), lanes::all(weight_));
    const PixelRect& area = canvas.area;
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = canvas.at(area.left, y);
        // The paint starts opaque and tinting keeps it so; at full weight it can be stored without
        // blending.
        if (weight_ == lanes::whole)
            lanes::combineRows(row, row, area.width(), [paint](Pixels, Pixels) { return paint; });
        else
            lanes::combineRows(row, row, area.width(), [paint](Pixels, Pixels bottom) {
                return lanes::over(paint, bottom);
            });
    }
}

LUNVASSO_WIDE void layMasked(const Canvas& canvas, Raster content, const Raster& mask,
                             const Blender& blender)
{
    const PixelRect& area = canvas.area;
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = content.canvas().at(area.left, y);
        // The mask is the source here, so its lanes come first; `content` is a copy and can be
        // weighed in place. Adding the top bit turns opacity 255 into weight 256, which keeps a
        // pixel whole, where 255 would dim it to 254.
        lanes::combineRows(row, mask.row(y), area.width(), [](Pixels cover, Pixels pixels) {
            return lanes::weigh(pixels, (cover >> 24) + (cover >> 31));
        });
        blender.lay(canvas.at(area.left, y), row, area.width());
    }
}

} // namespace lunvasso
