#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "host/graphics/pixels/Cover.h"

namespace lunvasso {

class Blender;

/// Pixels packed for quick drawing: transparent stretches are left out, long opaque ones are marked
/// so that they can be copied, and of a long stretch in one colour only the colour is kept. Flat
/// art is mostly such stretches: a backdrop keeps a small part of its pixels, and laying it reads
/// hardly any.
class Sprite {
public:
    /// A shorter opaque stretch is blended with its neighbours faster than it is copied on its own.
    static constexpr int shortestCopy = 48;
    /// A shorter stretch in one colour is laid as fast from its pixels as from the colour.
    static constexpr int shortestEven = 32;

    explicit Sprite(const Raster& raster);

    /// Around the picture's origin.
    const PixelRect& area() const { return area_; }
    /// A part of that in which every pixel is opaque; it may be empty.
    const PixelRect& opaqueArea() const { return opaqueArea_; }
    std::size_t bytes() const;

    /// Leaves out what pictures in front of it hide.
    void draw(const Canvas& canvas, PixelPoint origin, const Blender& blender,
              Hidden hidden = {}) const;
    /// Notes the long opaque stretches, drawn at `origin`, as hiding what lies behind.
    void hide(Cover& cover, int depth, PixelPoint origin) const;

private:
    struct Span {
        int x = 0;
        int y = 0;
        std::uint32_t length : 30 = 0;
        std::uint32_t opaque : 1 = 0;
        std::uint32_t even : 1 = 0; ///< In one colour, which is its only pixel kept.

        int kept() const { return even ? 1 : static_cast<int>(length); }
    };

    void findSpans(const Pixel* row, int y);
    void findOpaqueArea();
    /// Cuts the long stretches in one colour out of the spans.
    void findEvenSpans(const Raster& raster);

    PixelRect area_;
    PixelRect opaqueArea_;
    std::vector<Span> spans_;   ///< From the top down.
    std::vector<Pixel> pixels_; ///< Those kept of all spans, one after the other.
};

} // namespace lunvasso
