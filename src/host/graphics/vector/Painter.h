#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "runtime/display/Picture.h"

// Painting makes pixels from a picture's curves: exact, and too slow to do on every frame.

namespace lunvasso {

/// The box outside which painting a picture leaves nothing. It may exceed the picture's bounds.
Rect inkBoundsOf(const Picture& picture);

/// Roughly how much longer painting the picture takes than its area explains, counted in pixels.
double intricacyOf(const Picture& picture);

/// Those pixels of the picture, taken through the matrix, that lie in the area.
Raster paintPicture(const Picture& picture, const Matrix& matrix, const PixelRect& area);

/// Opaque wherever the geometry of one of the pictures is, whatever their colours.
Raster paintMask(const DrawList& mask, const Matrix& matrix, const PixelRect& area);

} // namespace lunvasso
