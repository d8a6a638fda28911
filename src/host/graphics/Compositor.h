#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "runtime/display/Picture.h"

namespace lunvasso {

class Cover;
class SpriteDrawer;

/// Draws a list over the canvas. Plain upright rectangles, as fills and as masks, need no pixels
/// of their own; every other picture is a sprite.
void composite(const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites);
/// Draws a list over a plain ground, leaving out what opaque pictures in front would hide again.
/// The cover is only lent, so that its rows are not made anew in every frame.
void compositeOver(Color ground, const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites,
                   Cover& cover);

/// Whether compositing the picture takes pixels of its own.
bool needsSprite(const DrawCommand& command);

} // namespace lunvasso
