#include "host/graphics/pixels/Blender.h"

#include "runtime/Numbers.h"

namespace lunvasso {

namespace {

using quad::Integers;
using quad::Pixels;
using quad::Reals;

Reals channelOf(Pixels pixels, int shift)
{
    return __builtin_convertvector(Integers(pixels >> shift & 0xFF), Reals);
}

Pixels tinted(Pixels pixels, const ColorTransform& color)
{
    const Reals opacity = channelOf(pixels, 24);
    const auto channel = [&](int index, int shift) {
        Reals value = channelOf(pixels, shift) * color.multiplier[index] +
                      opacity * (color.offset[index] * (1.0F / 255)) + 0.5F;
        value = value < opacity ? value : opacity;
        value = value > 0 ? value : 0;
        return Pixels(__builtin_convertvector(value, Integers)) << shift;
    };
    return (pixels & opaqueBlack) | channel(0, 16) | channel(1, 8) | channel(2, 0);
}

} // namespace

Blender::Blender(const ColorTransform& color)
    : color_(color),
      weight_(std::clamp<int>(toInt(color.alpha * quad::whole + 0.5), 0, quad::whole)),
      tints_(color.tints()), plain_(!tints_ && weight_ == quad::whole)
{
}

void Blender::layOpaque(Pixel* target, const Pixel* source, int count) const
{
    if (plain_)
        std::copy_n(source, count, target);
    else
        layChanged(target, source, count);
}

void Blender::layChanged(Pixel* target, const Pixel* source, int count) const
{
    const Pixels weight = quad::all(weight_);
    if (tints_) {
        quad::combineRows(target, source, count,
                          [weight, color = color_](Pixels top, Pixels bottom) {
                              return quad::over(quad::weigh(tinted(top, color), weight), bottom);
                          });
    } else {
        quad::combineRows(target, source, count, [weight](Pixels top, Pixels bottom) {
            return quad::over(quad::weigh(top, weight), bottom);
        });
    }
}

void Blender::fill(const Canvas& canvas, Color color) const
{
    const Pixels paint =
        quad::weigh(tinted(quad::all(opaqueBlack | color), color_), quad::all(weight_));
    const PixelRect& area = canvas.area;
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = canvas.at(area.left, y);
        if (weight_ == quad::whole)
            quad::combineRows(row, row, area.width(), [paint](Pixels, Pixels) { return paint; });
        else
            quad::combineRows(row, row, area.width(),
                              [paint](Pixels, Pixels bottom) { return quad::over(paint, bottom); });
    }
}

void layMasked(const Canvas& canvas, Raster content, const Raster& mask)
{
    const PixelRect& area = canvas.area;
    const Blender blender;
    for (int y = area.top; y < area.bottom; ++y) {
        Pixel* row = content.canvas().at(area.left, y);
        quad::combineRows(row, mask.row(y), area.width(), [](Pixels cover, Pixels pixels) {
            return quad::weigh(pixels, (cover >> 24) + (cover >> 31));
        });
        blender.lay(canvas.at(area.left, y), row, area.width());
    }
}

} // namespace lunvasso
