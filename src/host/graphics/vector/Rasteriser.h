#pragma once

#include "host/graphics/vector/Contour.h"
#include "host/graphics/vector/Paint.h"

namespace lunvasso {

/// Fills and strokes contours with smooth edges. Each matrix leads from the contours to the canvas.
/// One rasteriser serves many shapes faster than one each would.
class Rasteriser {
public:
    Rasteriser();
    ~Rasteriser();

    void fill(const Canvas& canvas, const Contours& contours, const Matrix& matrix,
              const Paint& paint, bool evenOdd = false);
    void stroke(const Canvas& canvas, const Contours& contours, const Matrix& matrix,
                const Paint& paint, const Stroke& stroke);

private:
    struct Tools;
    std::unique_ptr<Tools> tools_;
};

} // namespace lunvasso
