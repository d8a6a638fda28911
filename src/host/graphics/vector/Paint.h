#pragma once

#include "host/graphics/pixels/Canvas.h"

#include <array>
#include <memory>

namespace lunvasso {

/// The colours along a gradient, in even steps.
using Ramp = std::array<Pixel, 256>;

/// What an area is coloured with: one colour, or a gradient.
struct Paint {
    Pixel color = opaqueBlack;
    double opacity = 1;
    std::shared_ptr<const Ramp> ramp; ///< Null for one colour.
    bool radial = false;
    /// Leads from the shape to where the ramp runs from x 0 to 1 or, if radial, from the origin to
    /// the unit circle.
    Matrix toRamp;
};

/// How a line is drawn along a contour.
struct Stroke {
    enum class Cap { Butt, Round, Square };
    enum class Join { Miter, Round, Bevel };

    double width = 1;
    Cap cap = Cap::Butt;
    Join join = Join::Miter;
    double miterLimit = 4;
    std::vector<double> dashes; ///< Lengths of dash and gap by turns; empty for an unbroken line.
    double dashOffset = 0;
};

} // namespace lunvasso
