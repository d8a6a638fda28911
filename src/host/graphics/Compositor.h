#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "runtime/display/Picture.h"

namespace lunvasso {

class SpriteDrawer;

/// Draws a list over the canvas. Plain upright rectangles, as fills and as masks, need no pixels
/// of their own; every other picture is a sprite.
void composite(const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites);
/// Draws a list over a plain ground, leaving out what backdrops in front would hide again.
void compositeOver(Color ground, const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites);

/// Whether compositing the picture takes pixels of its own.
bool needsSprite(const DrawCommand& command);

} // namespace lunvasso
