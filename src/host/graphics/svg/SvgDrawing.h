#pragma once

#include "host/graphics/svg/Silhouette.h"
#include "runtime/display/Picture.h"

namespace lunvasso {

/// A part of an SVG file: its geometry for the game, and its text for when it is first drawn.
class SvgDrawing : public Drawing {
public:
    SvgDrawing(std::string drawingName, std::string svgText, Silhouette shapes)
        : Drawing(shapes.bounds()), name(std::move(drawingName)), text(std::move(svgText)),
          silhouette(std::move(shapes))
    {
    }

    bool contains(Point point) const override { return silhouette.contains(point); }

    const std::string name; ///< For error messages.
    const std::string text; ///< The inside of an <svg> element.
    const Silhouette silhouette;
};

} // namespace lunvasso
