#pragma once

#include "host/graphics/vector/Contour.h"
#include "host/graphics/vector/Paint.h"

namespace lunvasso {

class Figures;
class SvgPart;
struct SvgElement;

/// What acts on a run of figures as a whole.
struct Layer {
    double opacity = 1;
    std::shared_ptr<const Figures> clip; ///< Null for none.
};

/// One shape of a drawing.
struct Figure {
    std::shared_ptr<const Contours> contours;
    Matrix matrix; ///< From the contours to the drawing.
    std::optional<Paint> fill;
    std::optional<Paint> line;
    Stroke stroke; ///< Of the line.
    bool evenOdd = false;
    bool lineBelowFill = false;
    std::vector<std::shared_ptr<const Layer>> layers; ///< Those that it lies in, outermost first.

    // In the drawing.

    Rect bounds;
    Rect inkBounds; ///< With room for pointed corners and square ends.
};

/// A drawing as a plain list of shapes, bottom first: what is painted, measured and touched. For
/// bounds and touches every line counts as unbroken, with round ends and corners.
class Figures {
public:
    Figures() = default;
    explicit Figures(const SvgPart& part);

    const std::vector<Figure>& list() const { return figures_; }
    const Rect& bounds() const { return bounds_; }
    const Rect& inkBounds() const { return inkBounds_; }
    bool contains(Point point) const;

private:
    struct Context;

    void add(const SvgPart& part, const SvgElement& element, Context context);
    void addFigure(const SvgPart& part, const SvgElement& element, const Context& context);
    void fade(std::size_t first, std::size_t depth, double opacity);

    std::vector<Figure> figures_;
    Rect bounds_;
    Rect inkBounds_;
};

} // namespace lunvasso
