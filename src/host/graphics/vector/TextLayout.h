#pragma once

#include "host/graphics/vector/Cairo.h"
#include "runtime/display/Picture.h"

#include <pango/pango.h>

namespace lunvasso {

/// A block of text set in lines. It is set in stage units without hinting, so its size and its
/// line breaks are the same on every screen.
class TextLayout {
public:
    explicit TextLayout(const TextBlock& block);

    Size size() const;
    /// The box outside which painting leaves nothing.
    Rect inkBounds();
    /// Shrinks the text until it fits its box, and draws it there.
    void paint(const Canvas& canvas, const Matrix& matrix);

private:
    /// A stretch of glyphs that are painted alike.
    struct Glyphs {
        Contours contours;
        Color color = 0;
        double swelling = 0;
    };

    bool showsNothing() const;
    Matrix fitToBox();
    PangoRectangle extents() const;
    void wrapAt(double width);
    double shrinkToFit();
    std::vector<Glyphs> traceGlyphs() const;
    const TextRun& runAt(int byte) const;

    const TextBlock& block_;
    Handle<PangoLayout, g_object_unref> layout_;
    std::vector<int> runEnds_; ///< In bytes of the layout's text.
};

} // namespace lunvasso
