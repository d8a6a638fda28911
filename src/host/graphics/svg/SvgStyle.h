#pragma once

#include "host/graphics/vector/Contour.h"
#include "host/graphics/vector/Paint.h"

#include <string_view>

namespace lunvasso {

class SvgPart;
struct SvgElement;

/// The properties that an element of a part inherits or sets. It must not outlive the part.
struct SvgStyle {
    /// A fill or a stroke.
    struct Source {
        std::string_view value;
        double opacity = 1;
    };

    Source fill{"#000"};
    Source line{"none"};
    std::string_view color = "#000";
    Stroke stroke;
    bool evenOdd = false;
    bool clipsEvenOdd = false;
    bool lineBelowFill = false;
    bool hidden = false;

    /// Takes on what the element sets. Throws at a malformed number.
    void enter(const SvgElement& element);
    /// What `fill` or `line` comes to on that shape, if anything. Throws at a malformed colour.
    std::optional<Paint> paint(const Source& source, const SvgPart& part, const SvgElement& shape,
                               const Contours& contours) const;
};

} // namespace lunvasso
