#include "host/graphics/vector/Painter.h"

#include "host/graphics/pixels/Blender.h"
#include "host/graphics/svg/SvgDrawing.h"
#include "host/graphics/vector/Cairo.h"
#include "host/graphics/vector/TextLayout.h"

#include <librsvg/rsvg.h>

#include <numbers>
#include <stdexcept>

namespace lunvasso {

namespace {

/// How far glyphs may stick out of their lines, in ems.
constexpr double glyphOverhang = 0.2;

Rect grown(const Rect& rect, double by)
{
    return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

void traceBox(cairo_t* cairo, const Rect& box)
{
    cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
}

/// The shape's edge, moved inward by `inset`.
void traceShape(cairo_t* cairo, const Shape& shape, double inset)
{
    constexpr double quarter = std::numbers::pi / 2;
    const Rect box = grown(shape.bounds(), -inset);
    if (box.isEmpty())
        return;
    const double radius = std::min({shape.style.radius - inset, box.width / 2, box.height / 2});
    cairo_new_sub_path(cairo);
    if (shape.style.oval) {
        const CairoScope scope(
            cairo, {box.width / 2, 0, 0, box.height / 2, box.centre().x, box.centre().y});
        cairo_arc(cairo, 0, 0, 1, 0, 4 * quarter);
    } else if (radius > 0) {
        const Rect centres = grown(box, -radius);
        cairo_arc(cairo, centres.right(), centres.bottom(), radius, 0, quarter);
        cairo_arc(cairo, centres.left(), centres.bottom(), radius, quarter, 2 * quarter);
        cairo_arc(cairo, centres.left(), centres.top(), radius, 2 * quarter, 3 * quarter);
        cairo_arc(cairo, centres.right(), centres.top(), radius, 3 * quarter, 4 * quarter);
    } else {
        traceBox(cairo, box);
    }
    cairo_close_path(cairo);
}

void paintShape(cairo_t* cairo, const Shape& shape)
{
    const ShapeStyle& style = shape.style;
    if (style.fill) {
        // The fill ends under the outline, where it cannot show at the outer edge.
        traceShape(cairo, shape, style.outline ? style.outlineWidth / 2 : 0);
        setColor(cairo, *style.fill);
        cairo_fill(cairo);
    }
    if (style.outline) {
        traceShape(cairo, shape, 0);
        traceShape(cairo, shape, style.outlineWidth);
        setColor(cairo, *style.outline);
        cairo_set_fill_rule(cairo, CAIRO_FILL_RULE_EVEN_ODD);
        cairo_fill(cairo);
    }
}

/// The matrix is written into the document, because librsvg sizes the layers of translucent groups
/// wrongly when the context that it is given turns or mirrors.
void paintDrawing(const Canvas& canvas, const SvgDrawing& drawing, const Matrix& matrix)
{
    const PixelRect area = canvas.area.moved({-canvas.area.left, -canvas.area.top});
    const CairoContext cairo = openContext({canvas.topLeft, canvas.stride, area});
    const RsvgRectangle viewport{0, 0, double(area.width()), double(area.height())};

    std::string document = "<svg xmlns='http://www.w3.org/2000/svg'><g transform='matrix(";
    for (const double entry : {matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx - canvas.area.left,
                               matrix.ty - canvas.area.top})
        document += " " + std::to_string(entry);
    document += ")'>" + drawing.text + "</g></svg>";

    GError* error = nullptr;
    const Handle<RsvgHandle, g_object_unref> svg(rsvg_handle_new_from_data(
        reinterpret_cast<const guint8*>(document.data()), document.size(), &error));
    if (svg)
        rsvg_handle_render_document(svg.get(), cairo.get(), &viewport, &error);
    if (const Handle<GError, g_error_free> failure{error})
        throw std::runtime_error(drawing.name + ": " + failure->message);
}

void traceFigure(cairo_t* cairo, const Silhouette::Figure& figure)
{
    for (const Contour& contour : figure.contours) {
        cairo_new_sub_path(cairo);
        for (const Point point : contour.points)
            cairo_line_to(cairo, point.x, point.y);
        if (contour.closed)
            cairo_close_path(cairo);
    }
}

void coverFigure(cairo_t* cairo, const Silhouette::Figure& figure)
{
    const CairoScope unclipped(cairo);
    for (const auto& clip : figure.clips) {
        for (const Silhouette::Figure& opening : clip->figures()) {
            const CairoScope scope(cairo, opening.matrix);
            traceFigure(cairo, opening);
        }
        cairo_clip(cairo);
    }
    const CairoScope scope(cairo, figure.matrix);
    traceFigure(cairo, figure);
    cairo_set_fill_rule(cairo, figure.evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
    if (figure.filled)
        cairo_fill_preserve(cairo);
    cairo_set_line_width(cairo, figure.strokeWidth);
    cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cairo, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cairo);
}

void cover(cairo_t* cairo, const DrawList& list)
{
    for (const DrawCommand& command : list) {
        if (!command.matrix.inverse())
            continue;
        const CairoScope scope(cairo, command.matrix);
        const Picture& picture = *command.picture;
        if (picture.kind() == Picture::Kind::Masked) {
            cover(cairo, static_cast<const Masked&>(picture).content);
        } else if (picture.kind() == Picture::Kind::Drawing) {
            for (const auto& figure : static_cast<const SvgDrawing&>(picture).silhouette.figures())
                coverFigure(cairo, figure);
        } else {
            if (picture.kind() == Picture::Kind::Shape)
                traceShape(cairo, static_cast<const Shape&>(picture), 0);
            else
                traceBox(cairo, picture.bounds());
            cairo_fill(cairo);
        }
    }
}

void paint(const Canvas& canvas, const Picture& picture, const Matrix& matrix);

/// The part of the canvas that a picture may touch.
Canvas under(const Canvas& canvas, const Picture& picture, const Matrix& matrix)
{
    return canvas.cropped(PixelRect::around(matrix.map(inkBoundsOf(picture))));
}

void paintList(const Canvas& canvas, const DrawList& list, const Matrix& outer)
{
    for (const DrawCommand& command : list) {
        const Matrix matrix = outer * command.matrix;
        if (command.color == ColorTransform{}) {
            paint(canvas, *command.picture, matrix);
            continue;
        }
        const PixelRect area = under(canvas, *command.picture, matrix).area;
        const Raster layer = paintPicture(*command.picture, matrix, area);
        const Blender blender(command.color);
        for (int y = area.top; y < area.bottom; ++y)
            blender.lay(canvas.at(area.left, y), layer.row(y), area.width());
    }
}

void paintImage(const Canvas& canvas, const Image& image, const Matrix& matrix)
{
    const auto paintContent = [&](const Canvas& on) {
        if (image.background)
            Blender().fill(on, *image.background);
        paintList(on, image.content, matrix);
    };
    if (matrix.b == 0 && matrix.c == 0) {
        paintContent(canvas.cropped(PixelRect::nearest(matrix.map(image.bounds()))));
        return;
    }
    Raster content(canvas.area);
    paintContent(content.canvas());
    const auto edge = std::make_shared<Shape>(image.bounds(), ShapeStyle{});
    layMasked(canvas, std::move(content), paintMask({{edge}}, matrix, canvas.area));
}

void paintMasked(const Canvas& canvas, const Masked& masked, const Matrix& matrix)
{
    Raster content(canvas.area);
    paintList(content.canvas(), masked.content, matrix);
    layMasked(canvas, std::move(content), paintMask(masked.mask, matrix, canvas.area));
}

void paint(const Canvas& whole, const Picture& picture, const Matrix& matrix)
{
    const Canvas canvas = under(whole, picture, matrix);
    if (canvas.area.isEmpty() || picture.bounds().isEmpty() || !matrix.inverse())
        return;
    if (picture.kind() == Picture::Kind::Drawing)
        return paintDrawing(canvas, static_cast<const SvgDrawing&>(picture), matrix);
    if (picture.kind() == Picture::Kind::Image)
        return paintImage(canvas, static_cast<const Image&>(picture), matrix);
    if (picture.kind() == Picture::Kind::Masked)
        return paintMasked(canvas, static_cast<const Masked&>(picture), matrix);

    const CairoContext cairo = openContext(canvas);
    const CairoScope scope(cairo.get(), matrix);
    if (picture.kind() == Picture::Kind::Shape)
        paintShape(cairo.get(), static_cast<const Shape&>(picture));
    else
        TextLayout(static_cast<const TextBlock&>(picture)).paint(cairo.get());
}

} // namespace

Rect inkBoundsOf(const Picture& picture)
{
    if (picture.kind() == Picture::Kind::Drawing)
        return static_cast<const SvgDrawing&>(picture).silhouette.inkBounds();
    if (picture.kind() == Picture::Kind::Masked)
        return boundsOf(static_cast<const Masked&>(picture).mask);
    if (picture.kind() != Picture::Kind::Text)
        return picture.bounds();
    const TextFormat& format = static_cast<const TextBlock&>(picture).format;
    return grown(picture.bounds(), format.size * glyphOverhang + format.outlineWidth);
}

Raster paintPicture(const Picture& picture, const Matrix& matrix, const PixelRect& area)
{
    Raster raster(area);
    paint(raster.canvas(), picture, matrix);
    return raster;
}

Raster paintMask(const DrawList& mask, const Matrix& matrix, const PixelRect& area)
{
    Raster raster(area);
    const CairoContext cairo = openContext(raster.canvas());
    const CairoScope scope(cairo.get(), matrix);
    cover(cairo.get(), mask);
    return raster;
}

} // namespace lunvasso
