/*
 * Takes a draw list through one frame, and answers smaller requests for drawings, text sizes and
 * PNGs. A frame opens on the sprites, paints the ground around the shown part, composites the list
 * into that part and closes on the sprites, in that order. Loader, sprites and cover live as long
 * as the renderer, so what one frame painted can serve the next.
 */
#include "host/graphics/Renderer.h"

#include "host/graphics/Compositor.h"
#include "host/graphics/SpriteDrawer.h"
#include "host/graphics/pixels/Blender.h"
#include "host/graphics/pixels/Cover.h"
#include "host/graphics/svg/DrawingLoader.h"
#include "host/graphics/vector/Painter.h"
#include "host/graphics/vector/TextLayout.h"

#include <malloc.h>

namespace lunvasso {

namespace {

constexpr Color groundColor = 0x000000;

/// Painting takes and frees rasters of some megabytes. Memory that went back to the system in
/// between would have to be mapped anew page by page, which costs more than the painting.
void keepFreedMemory()
{
#ifdef __GLIBC__
    // Blocks below 16 MiB come from the heap instead of a mapping of their own, and its free top
    // goes back only beyond 32 MiB. Both settings hold for the whole process.
    constexpr int largestKept = 16 << 20;
    mallopt(M_MMAP_THRESHOLD, largestKept);
    mallopt(M_TRIM_THRESHOLD, 2 * largestKept);
#endif
}

Canvas canvasOn(const PixelView& view)
{
    return {view.pixels, view.stride, {0, 0, view.width, view.height}};
}

/// Fills the canvas but for the part that it holds of `inner`.
void fillAround(const Canvas& canvas, const PixelRect& inner, Color color)
{
    const PixelRect& outer = canvas.area;
    const PixelRect middle = outer.intersected(inner);
    if (middle.isEmpty())
        return Blender().fill(canvas, color);
    // The side bands span only the middle's rows, so no pixel is filled twice: with a canvas of
    // 100 by 80 and a middle from 20, 10 to 60, 50, they cover columns 0 to 20 and 60 to 100 of
    // rows 10 to 50.
    for (const PixelRect& band : {PixelRect{outer.left, outer.top, outer.right, middle.top},
                                  PixelRect{outer.left, middle.bottom, outer.right, outer.bottom},
                                  PixelRect{outer.left, middle.top, middle.left, middle.bottom},
                                  PixelRect{middle.right, middle.top, outer.right, middle.bottom}})
        Blender().fill(canvas.cropped(band), color);
}

} // namespace

struct Renderer::Parts {
    Parts(const Package& package, std::size_t cacheBytes) : drawings(package), sprites(cacheBytes)
    {
    }

    DrawingLoader drawings;
    SpriteDrawer sprites;
    Cover cover;
};

Renderer::Renderer(const Package& package, std::size_t cacheBytes)
    : parts_(std::make_unique<Parts>(package, cacheBytes))
{
    keepFreedMemory();
}

// Defined here because the unique_ptr can delete Parts only where that type is complete.
Renderer::~Renderer() = default;

std::shared_ptr<const Drawing>
Renderer::loadDrawing(const std::string& file, const std::string& part, const std::string& costume)
{
    return parts_->drawings.load(file, part, costume);
}

Size Renderer::measure(const TextBlock& text)
{
    return TextLayout(text).size();
}

std::string Renderer::encodePng(const Image& image)
{
    return toPng(paintPicture(image, {}, PixelRect::around(image.bounds())).canvas(), true);
}

void Renderer::render(const DrawList& list, const PixelView& target, Finish finish)
{
    render(list, target, canvasOn(target).area.toRect(), finish);
}

void Renderer::render(const DrawList& list, const PixelView& target, const Rect& shown,
                      Finish finish)
{
    const Canvas screen = canvasOn(target);
    const PixelRect inside = PixelRect::nearest(shown);
    // Takes the whole target even if less is shown, since scale and cache limit are reckoned from
    // the screen's size.
    parts_->sprites.beginFrame(screen.area, finish == Finish::Sharp);
    fillAround(screen, inside, groundColor);
    compositeOver(groundColor, screen.cropped(inside), list, parts_->sprites, parts_->cover);
    // Pictures announced by paintAhead are painted only now, with what effort the list has left.
    parts_->sprites.endFrame();
}

void Renderer::paintAhead(const DrawList& list)
{
    for (const DrawCommand& command : list) {
        if (needsSprite(command))
            parts_->sprites.expect(command);
    }
}

std::string Renderer::encodePng(const PixelView& pixels)
{
    return toPng(canvasOn(pixels), false);
}

Renderer::Statistics Renderer::statistics() const
{
    return {parts_->sprites.cachedBytes(), parts_->sprites.paintCount()};
}

} // namespace lunvasso
