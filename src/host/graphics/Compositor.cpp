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
    if (blender.showsNothing() || command.picture->bounds().isEmpty())
        return;
    if (const ShapeStyle* style = shapeStyleOf(command); style && !style->outline) {
        if (!style->fill)
            return;
        if (const auto box = uprightBox(command)) {
            blender.fill(canvas.cropped(*box), *style->fill);
            return;
        }
    }
    sprites.draw(canvas, command, blender);
}

} // namespace

void composite(const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites)
{
    if (canvas.area.isEmpty())
        return;
    for (const DrawCommand& command : list) {
        if (command.picture->kind() == Picture::Kind::Masked)
            drawMasked(canvas, static_cast<const Masked&>(*command.picture), sprites);
        else
            drawPicture(canvas, command, sprites);
    }
}

} // namespace lunvasso
