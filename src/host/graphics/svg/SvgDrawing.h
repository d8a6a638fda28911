#pragma once

#include "host/graphics/svg/Figures.h"
#include "runtime/display/Picture.h"

namespace lunvasso {

/// A part of an SVG file.
class SvgDrawing : public Drawing {
public:
    explicit SvgDrawing(Figures shapes) : Drawing(shapes.bounds()), figures(std::move(shapes)) {}

    bool contains(Point point) const override { return figures.contains(point); }

    const Figures figures;
};

} // namespace lunvasso
