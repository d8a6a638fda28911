/*
 * Lends cairo a canvas's own pixels, so that drawing and PNG writing work on them in place.
 * Painters open a context here, set matrices through CairoScope and trace paths. A traced path can
 * also be taken back as contours, with its curves cut into straight steps by Pen.
 */
#include "host/graphics/vector/Cairo.h"

#include <stdexcept>

namespace lunvasso {

namespace {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;

// The surface borrows the canvas's memory, so the pixels must outlive it and any context on it.
// The canvas counts its stride in pixels but cairo in bytes, hence the product.
Surface surfaceOn(const Canvas& canvas, cairo_format_t format)
{
    return Surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(canvas.topLeft), format, canvas.area.width(),
        canvas.area.height(), static_cast<int>(canvas.stride * sizeof(Pixel))));
}

} // namespace

CairoContext openContext(const Canvas& canvas)
{
    // The context keeps its own reference to the surface, whose handle is gone after this line.
    CairoContext cairo(cairo_create(surfaceOn(canvas, CAIRO_FORMAT_ARGB32).get()));
    cairo_translate(cairo.get(), -canvas.area.left, -canvas.area.top);
    return cairo;
}

CairoContext openTracingContext()
{
    const Surface endless(cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr));
    return CairoContext(cairo_create(endless.get()));
}

CairoScope::CairoScope(cairo_t* cairo, const Matrix& matrix) : cairo_(cairo)
{
    // The matrix is put on top of the present one, so the shift set by openContext stays in force.
    const cairo_matrix_t native{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_save(cairo);
    cairo_transform(cairo, &native);
}

void setColor(cairo_t* cairo, Color color)
{
    // For 0xFF8000 the channels are 1, about 0.502 and 0.
    const auto channel = [&](int shift) { return (color >> shift & 0xFF) / 255.0; };
    cairo_set_source_rgb(cairo, channel(16), channel(8), channel(0));
}

Contours takePath(cairo_t* cairo)
{
    const Handle<cairo_path_t, cairo_path_destroy> path(cairo_copy_path(cairo));
    cairo_new_path(cairo);
    Pen pen;
    // A step's length counts its header too: 2 for a move, 4 for a curve. Its points therefore
    // start at 1.
    for (int index = 0; index < path->num_data; index += path->data[index].header.length) {
        const cairo_path_data_t* step = &path->data[index];
        const auto point = [&](int number) {
            return Point{step[number].point.x, step[number].point.y};
        };
        if (step->header.type == CAIRO_PATH_MOVE_TO)
            pen.moveTo(point(1));
        else if (step->header.type == CAIRO_PATH_LINE_TO)
            pen.lineTo(point(1));
        else if (step->header.type == CAIRO_PATH_CURVE_TO)
            pen.curveTo(point(1), point(2), point(3));
        else
            pen.close();
    }
    return pen.finish();
}

std::string toPng(const Canvas& canvas, bool transparent)
{
    const auto append = [](void* file, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    const Surface surface =
        surfaceOn(canvas, transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24);
    if (const auto status = cairo_surface_write_to_png_stream(surface.get(), append, &file))
        throw std::runtime_error(std::string("cannot make a PNG: ") +
                                 cairo_status_to_string(status));
    return file;
}

} // namespace lunvasso
