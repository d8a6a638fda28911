#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "host/graphics/pixels/Cover.h"

#include <array>
#include <cmath>

namespace lunvasso {

class Blender;

/// A picture's pixels, kept to be drawn turned and scaled. That is a little less sharp than
/// drawing the picture anew, and many times faster.
class Texture {
public:
    /// How many pixels along each side of the raster must be transparent.
    static constexpr int edge = 2;

    /// `matrix` leads from the picture to the raster.
    Texture(Raster raster, const Matrix& matrix);

    const Matrix& matrix() const { return matrix_; }
    std::size_t bytes() const { return raster_.bytes(); }

    /// `matrix` leads from the picture to the canvas. What is hidden is left out.
    void draw(const Canvas& canvas, const Matrix& matrix, const Blender& blender,
              Hidden hidden = {}) const;
    /// The same picture with half as many pixels each way.
    Texture halved() const;

private:
    /// The points whose product with `across` lies from `low` to `high`.
    struct Strip {
        Point across;
        double low = HUGE_VAL;
        double high = -HUGE_VAL;
    };

    void findInk();

    Raster raster_;
    Matrix matrix_;
    /// An octagon outside which there is nothing to draw, counted from the first pixel's centre.
    std::array<Strip, 4> ink_{{{{1, 0}}, {{0, 1}}, {{1, 1}}, {{1, -1}}}};
};

} // namespace lunvasso
