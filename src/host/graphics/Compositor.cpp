#include "host/graphics/Compositor.h"

#include "host/graphics/SpriteDrawer.h"
#include "host/graphics/pixels/Blender.h"
#include "host/graphics/vector/Painter.h"

namespace lunvasso {

namespace {

const ShapeStyle* shapeStyleOf(const DrawCommand& command)
{
    const Picture& picture = *command.picture;
    return picture.kind() == Picture::Kind::Shape ? &static_cast<const Shape&>(picture).style
                                                  : nullptr;
}

/// The pixels of a box with square corners that is not turned; none for anything else.
std::optional<PixelRect> uprightBox(const DrawCommand& command)
{
    const ShapeStyle* style = shapeStyleOf(command);
    if (!style || style->oval || style->radius > 0 || command.matrix.b != 0 ||
        command.matrix.c != 0)
        return std::nullopt;
    return PixelRect::nearest(command.matrix.map(command.picture->bounds()));
}

void drawMasked(const Canvas& canvas, const Masked& masked, SpriteDrawer& sprites)
{
    if (const auto box = masked.mask.size() == 1 ? uprightBox(masked.mask.front()) : std::nullopt) {
        composite(canvas.cropped(*box), masked.content, sprites);
        return;
    }
    const Canvas opening = canvas.cropped(PixelRect::around(boundsOf(masked.mask)));
    if (opening.area.isEmpty())
        return;
    Raster content(opening.area);
    composite(content.canvas(), masked.content, sprites);
    layMasked(opening, std::move(content), paintMask(masked.mask, {}, opening.area));
}

void drawPicture(const Canvas& canvas, const DrawCommand& command, SpriteDrawer& sprites)
{
    const Blender blender(command.color);
    if (blender.showsNothing())
        return;
    const ShapeStyle* style = shapeStyleOf(command);
    if (needsSprite(command))
        sprites.draw(canvas, command, blender);
    else if (const auto box = uprightBox(command); box && style->fill)
        blender.fill(canvas.cropped(*box), *style->fill);
}

void draw(const Canvas& canvas, const DrawCommand& command, SpriteDrawer& sprites)
{
    if (command.picture->kind() == Picture::Kind::Masked)
        drawMasked(canvas, static_cast<const Masked&>(*command.picture), sprites);
    else
        drawPicture(canvas, command, sprites);
}

/// The area without the rows at its top or bottom that the picture hides from side to side.
PixelRect uncovered(PixelRect area, const DrawCommand& command, SpriteDrawer& sprites)
{
    const Picture& picture = *command.picture;
    if (area.isEmpty() || command.color.alpha < 1 || picture.kind() != Picture::Kind::Drawing ||
        picture.bounds().width * std::abs(command.matrix.a) < area.width())
        return area;
    const PixelRect hidden = sprites.opaqueArea(command).intersected(area);
    if (hidden.isEmpty() || hidden.width() < area.width())
        return area;
    if (hidden.top == area.top)
        area.top = hidden.bottom;
    else if (hidden.bottom == area.bottom)
        area.bottom = hidden.top;
    return area;
}

} // namespace

bool needsSprite(const DrawCommand& command)
{
    if (command.picture->bounds().isEmpty())
        return false;
    const ShapeStyle* style = shapeStyleOf(command);
    return !style || style->outline || (style->fill && !uprightBox(command));
}

void composite(const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites)
{
    if (canvas.area.isEmpty())
        return;
    for (const DrawCommand& command : list)
        draw(canvas, command, sprites);
}

void compositeOver(Color ground, const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites)
{
    // From the front to the back: what is left to see of each picture, and last of the ground.
    std::vector<PixelRect> visible(list.size());
    PixelRect left = canvas.area;
    for (std::size_t index = list.size(); index-- > 0;) {
        visible[index] = left;
        left = uncovered(left, list[index], sprites);
    }
    Blender().fill(canvas.cropped(left), ground);
    for (std::size_t index = 0; index < list.size(); ++index)
        draw(canvas.cropped(visible[index]), list[index], sprites);
}

} // namespace lunvasso
