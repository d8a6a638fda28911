#pragma once

#include "host/graphics/pixels/Canvas.h"
#include "host/graphics/vector/Contour.h"
#include "runtime/display/Color.h"

#include <cairo.h>

#include <memory>
#include <string>

namespace lunvasso {

/// Owns an object of a C library, which `release` lets go of.
template <class T, auto release>
using Handle = std::unique_ptr<T, std::integral_constant<decltype(release), release>>;

using CairoContext = Handle<cairo_t, cairo_destroy>;

/// A context that draws on the canvas, in the canvas's coordinates.
CairoContext openContext(const Canvas& canvas);
/// A context only for making paths. It has no edges, beyond which cairo would leave glyphs out.
CairoContext openTracingContext();

/// Undoes, at its end, all changes to a context's matrix, clip and paint.
class CairoScope {
public:
    explicit CairoScope(cairo_t* cairo, const Matrix& matrix = {});
    ~CairoScope() { cairo_restore(cairo_); }
    CairoScope(const CairoScope&) = delete;
    CairoScope& operator=(const CairoScope&) = delete;

private:
    cairo_t* cairo_;
};

void setColor(cairo_t* cairo, Color color);
/// The context's present path, which is then cleared.
Contours takePath(cairo_t* cairo);

/// The bytes of a PNG file; without `transparent`, the pixels' opacity is ignored.
std::string toPng(const Canvas& canvas, bool transparent);

} // namespace lunvasso
