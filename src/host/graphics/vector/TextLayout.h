#pragma once

#include "host/graphics/vector/Cairo.h"
#include "runtime/display/Picture.h"

#include <pango/pango.h>

#include <functional>

namespace lunvasso {

class Rasteriser;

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
    /// One glyph, and how it is painted.
    struct Glyph {
        PangoFont* font = nullptr;
        PangoGlyph index = 0;
        int advance = 0; ///< In Pango's units. A glyph that no font has is a box this wide.
        Point origin;    ///< On the baseline, in the layout.
        Color color = 0;
        double size = 0; ///< Of its run.
        double swelling = 0;
    };
    enum class Layer { Outline, Face };

    bool showsNothing() const;
    Matrix fitToBox();
    PangoRectangle extents() const;
    void wrapAt(double width);
    double shrinkToFit();
    std::vector<Glyph> placeGlyphs() const;
    /// The outline's rim, or the face with its swelling.
    void paintLayer(const Canvas& canvas, const Contours& contours, const Glyph& glyph,
                    const Matrix& matrix, Layer layer, Rasteriser& rasteriser) const;
    void stampLayer(const Canvas& canvas, const Glyph& glyph, const Matrix& matrix, Layer layer,
                    Rasteriser& rasteriser, const std::function<const Contours&()>& outline) const;
    const TextRun& runAt(int byte) const;

    const TextBlock& block_;
    Handle<PangoLayout, g_object_unref> layout_;
    std::vector<int> runEnds_; ///< In bytes of the layout's text.
};

} // namespace lunvasso
