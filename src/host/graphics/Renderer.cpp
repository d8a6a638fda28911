#include "host/graphics/Renderer.h"

#include "host/graphics/Compositor.h"
#include "host/graphics/SpriteDrawer.h"
#include "host/graphics/pixels/Blender.h"
#include "host/graphics/svg/DrawingLoader.h"
#include "host/graphics/vector/Painter.h"
#include "host/graphics/vector/TextLayout.h"

namespace lunvasso {

namespace {

constexpr Color groundColor = 0x000000;

Canvas canvasOn(const PixelView& view)
{
    return {view.pixels, view.stride, {0, 0, view.width, view.height}};
}

} // namespace

struct Renderer::Parts {
    Parts(const Package& package, std::size_t cacheBytes) : drawings(package), sprites(cacheBytes)
    {
    }

    DrawingLoader drawings;
    SpriteDrawer sprites;
};

Renderer::Renderer(const Package& package, std::size_t cacheBytes)
    : parts_(std::make_unique<Parts>(package, cacheBytes))
{
}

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
    const Canvas screen = canvasOn(target);
    Blender().fill(screen, groundColor);
    parts_->sprites.beginFrame(screen.area, finish == Finish::Sharp);
    composite(screen, list, parts_->sprites);
    parts_->sprites.endFrame();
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
