#include "host/graphics/Compositor.h"

#include "host/graphics/SpriteDrawer.h"
#include "host/graphics/pixels/Blender.h"
#include "host/graphics/pixels/Cover.h"
#include "host/graphics/vector/Painter.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace lunvasso {

namespace {

/// Painting an image of more than this, in pixels' worth, would take a good part of a frame: some
/// 100,000 take a millisecond. The camera's photos of the forest hold several times as much.
constexpr double intricacyToPaintInAFrame = 1'000'000;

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

/// Whether the picture is an image of a scene, too intricate to paint at once.
bool isScene(const DrawCommand& command)
{
    return command.picture->kind() == Picture::Kind::Image &&
           intricacyOf(*command.picture) > intricacyToPaintInAFrame;
}

/// A scene's image moves as one piece on whole pixels, as a painted image does, so that its
/// pictures keep their places among themselves.
Matrix sceneMatrix(const DrawCommand& command)
{
    Matrix matrix = command.matrix;
    matrix.tx = std::round(matrix.tx);
    matrix.ty = std::round(matrix.ty);
    return matrix;
}

/// The pixels that the image may touch; those that it covers when it is upright.
PixelRect sceneBox(const Image& image, const Matrix& matrix)
{
    const Rect edges = matrix.map(image.bounds());
    return matrix.b == 0 && matrix.c == 0 ? PixelRect::nearest(edges) : PixelRect::around(edges);
}

/// The list as it shows through `outer`.
DrawList placed(const DrawList& list, const Matrix& outer)
{
    DrawList moved;
    moved.reserve(list.size());
    for (const DrawCommand& command : list) {
        const Matrix matrix = outer * command.matrix;
        if (command.picture->kind() == Picture::Kind::Masked) {
            const auto& masked = static_cast<const Masked&>(*command.picture);
            moved.push_back({std::make_shared<Masked>(placed(masked.mask, matrix),
                                                      placed(masked.content, matrix)),
                             {},
                             command.color});
        } else {
            moved.push_back({command.picture, matrix, command.color});
        }
    }
    return moved;
}

/// A scene's image is drawn as the scene itself is, from the pixels that its pictures have in the
/// cache, and its pictures sharpen as it rests, a few in each frame.
void drawScene(const Canvas& canvas, const DrawCommand& command, SpriteDrawer& sprites)
{
    const auto& image = static_cast<const Image&>(*command.picture);
    const Matrix matrix = sceneMatrix(command);
    const bool upright = matrix.b == 0 && matrix.c == 0;
    const Canvas opening = canvas.cropped(sceneBox(image, matrix));
    const Blender blender(command.color);
    if (opening.area.isEmpty() || blender.showsNothing())
        return;
    const auto drawContent = [&](const Canvas& on) {
        if (image.background)
            Blender().fill(on, *image.background);
        composite(on, placed(image.content, matrix), sprites);
    };
    if (upright && command.color == ColorTransform{}) {
        drawContent(opening);
        return;
    }
    // Faded or tinted as a whole, as the painted image would be, not picture by picture.
    Raster content(opening.area);
    drawContent(content.canvas());
    if (upright) {
        blender.lay(opening, content);
        return;
    }
    const auto edge = std::make_shared<Shape>(image.bounds(), ShapeStyle{});
    layMasked(opening, std::move(content), paintMask({{edge, matrix}}, {}, opening.area), blender);
}

void drawPicture(const Canvas& canvas, const DrawCommand& command, SpriteDrawer& sprites,
                 Hidden hidden)
{
    const Blender blender(command.color);
    if (blender.showsNothing())
        return;
    const ShapeStyle* style = shapeStyleOf(command);
    if (needsSprite(command))
        sprites.draw(canvas, command, blender, hidden);
    else if (const auto box = uprightBox(command); box && style->fill)
        blender.fill(canvas.cropped(*box), *style->fill);
}

void draw(const Canvas& canvas, const DrawCommand& command, SpriteDrawer& sprites,
          Hidden hidden = {})
{
    if (command.picture->kind() == Picture::Kind::Masked)
        drawMasked(canvas, static_cast<const Masked&>(*command.picture), sprites);
    else if (isScene(command))
        drawScene(canvas, command, sprites);
    else
        drawPicture(canvas, command, sprites, hidden);
}

/// Only backdrops hide enough to be worth noting.
bool isWide(const DrawCommand& command, const PixelRect& screen)
{
    const Matrix& m = command.matrix;
    return command.picture->bounds().width * std::hypot(m.a, m.b) * 2 >= screen.width();
}

/// An upright scene's image with a background hides all of its box.
void hideBehindScene(const PixelRect& area, const DrawCommand& command, Cover& cover, int depth)
{
    const auto& image = static_cast<const Image&>(*command.picture);
    const Matrix matrix = sceneMatrix(command);
    if (!image.background || matrix.b != 0 || matrix.c != 0)
        return;
    const PixelRect box = sceneBox(image, matrix).intersected(area);
    for (int y = box.top; y < box.bottom; ++y)
        cover.add(depth, y, {box.left, box.right});
}

/// Notes what the picture hides of those behind it, and answers the area without the rows at its
/// top or bottom that the picture hides from side to side.
PixelRect uncovered(PixelRect area, const DrawCommand& command, SpriteDrawer& sprites, Cover& cover,
                    int depth)
{
    const Picture& picture = *command.picture;
    if (area.isEmpty() || command.color.alpha < 1 || picture.kind() == Picture::Kind::Masked ||
        !isWide(command, area))
        return area;
    if (isScene(command)) {
        hideBehindScene(area, command, cover, depth);
        return area;
    }
    if (!needsSprite(command))
        return area;
    const PixelRect hidden = sprites.hide(cover, depth, command).intersected(area);
    if (picture.kind() != Picture::Kind::Drawing || hidden.isEmpty() ||
        hidden.width() < area.width())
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
    if (command.picture->bounds().isEmpty() || isScene(command))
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

void compositeOver(Color ground, const Canvas& canvas, const DrawList& list, SpriteDrawer& sprites,
                   Cover& cover)
{
    // From the front to the back: what is left to see of each picture, and last of the ground.
    cover.reset(canvas.area.top, canvas.area.bottom);
    std::vector<PixelRect> visible(list.size());
    PixelRect left = canvas.area;
    for (std::size_t index = list.size(); index-- > 0;) {
        visible[index] = left;
        left = uncovered(left, list[index], sprites, cover, static_cast<int>(index));
    }
    Blender().fill(canvas.cropped(left), ground);
    for (std::size_t index = 0; index < list.size(); ++index)
        draw(canvas.cropped(visible[index]), list[index], sprites,
             {&cover, static_cast<int>(index), isWide(list[index], canvas.area)});
}

} // namespace lunvasso
