#pragma once

#include "host/graphics/pixels/Canvas.h"

namespace lunvasso {

class Figures;

/// Paints a drawing's figures, taken through the matrix, over the canvas.
void paintFigures(const Canvas& canvas, const Figures& figures, const Matrix& matrix);

/// Makes the canvas opaque wherever one of the figures is, whatever their paints.
void coverFigures(const Canvas& canvas, const Figures& figures, const Matrix& matrix);

} // namespace lunvasso
