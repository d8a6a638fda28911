#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "runtime/display/Picture.h"

namespace lunvasso {

class SpriteDrawer;

/// Draws a list over the canvas. Plain upright rectangles, as fills and as masks, need no pixels
/// of their own; every other picture is a sprite.
void composite(const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites);

} // namespace lunvasso
