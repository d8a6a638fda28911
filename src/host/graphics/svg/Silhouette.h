#pragma once

#include "host/graphics/svg/Contour.h"

#include <memory>

namespace lunvasso {

class SvgPart;
struct SvgElement;

/// The area that a drawing covers, worked out from its shapes alone. Every stroke counts as if its
/// ends and corners were round.
class Silhouette {
public:
    /// One shape of the drawing.
    struct Figure {
        std::vector<Contour> contours;
        Matrix matrix; ///< From the contours to the drawing.
        bool filled = true;
        bool evenOdd = false;
        double strokeWidth = 0;
        std::vector<std::shared_ptr<const Silhouette>> clips;
        Rect bounds; ///< In the drawing.
    };

    Silhouette() = default;
    explicit Silhouette(const SvgPart& part);

    const std::vector<Figure>& figures() const { return figures_; }
    const Rect& bounds() const { return bounds_; }
    /// The bounds with room for pointed corners and square ends.
    const Rect& inkBounds() const { return inkBounds_; }
    bool contains(Point point) const;

private:
    struct Context;

    void add(const SvgPart& part, const SvgElement& element, Context context);
    void addFigure(std::vector<Contour> contours, const Context& context);

    std::vector<Figure> figures_;
    Rect bounds_;
    Rect inkBounds_;
};

} // namespace lunvasso
