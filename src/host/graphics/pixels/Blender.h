#pragma once

#include "host/graphics/pixels/Lanes.h"
#include "runtime/display/Color.h"

namespace lunvasso {

/// Lays rows of pixels over others, tinting and fading them on the way. That costs little more
/// than the blending itself, so one sprite serves a picture in every colour.
class Blender {
public:
    explicit Blender(const ColorTransform& color = {});

    bool showsNothing() const { return weight_ == 0; }

    void lay(Pixel* target, const Pixel* source, int count) const
    {
        if (plain_)
            lanes::combineRows(target, source, count,
                               [](auto top, auto bottom) { return lanes::over(top, bottom); });
        else
            layChanged(target, source, count);
    }
    /// Lays a raster over the canvas, which has the same area.
    void lay(const Canvas& canvas, const Raster& source) const;
    /// For a source known to be opaque.
    void layOpaque(Pixel* target, const Pixel* source, int count) const
    {
        if (plain_)
            std::copy_n(source, count, target);
        else
            layChanged(target, source, count);
    }
    /// For `count` pixels of a source that are all `color`.
    void layEven(Pixel* target, Pixel color, int count) const;
    /// Covers the whole canvas with one colour.
    void fill(const Canvas& canvas, Color color) const;

private:
    void layChanged(Pixel* target, const Pixel* source, int count) const;

    ColorTransform color_;
    std::uint32_t weight_;
    bool tints_;
    bool plain_;
};

/// Lays `content` over the canvas as far as `mask` is opaque. All three have the same area.
void layMasked(const Canvas& canvas, Raster content, const Raster& mask,
               const Blender& blender = Blender());

} // namespace lunvasso
