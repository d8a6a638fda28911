#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Color.h"

#include <memory>
#include <vector>

namespace lunvasso {

/// Something that can be drawn, measured and touched. Pictures never change once they are shared,
/// and hold no pixels: the renderer makes those at the screen's scale, and may keep them under the
/// picture's serial number.
class Picture {
public:
    enum class Kind { Drawing, Shape, Text, Image, Masked };

    virtual ~Picture() = default;
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    Kind kind() const { return kind_; }
    /// Never given to another picture.
    std::uint64_t serial() const { return serial_; }
    const Rect& bounds() const { return bounds_; }
    virtual bool contains(Point point) const { return bounds_.contains(point); }

protected:
    Picture(Kind kind, const Rect& bounds);

private:
    Kind kind_;
    std::uint64_t serial_;
    Rect bounds_;
};

struct DrawCommand {
    std::shared_ptr<const Picture> picture;
    Matrix matrix;
    ColorTransform color;
};

/// Pictures in drawing order: all that a renderer sees of the display tree.
using DrawList = std::vector<DrawCommand>;

/// Vector art from a file. The host's graphics derive from it.
class Drawing : public Picture {
protected:
    explicit Drawing(const Rect& bounds) : Picture(Kind::Drawing, bounds) {}
};

struct ShapeStyle {
    bool oval = false;
    double radius = 0; ///< Of a box's corners; at most half its shorter side counts.
    std::optional<Color> fill;
    std::optional<Color> outline; ///< Drawn inside the bounds.
    double outlineWidth = 0;
};

/// A box or an oval.
class Shape : public Picture {
public:
    Shape(const Rect& bounds, const ShapeStyle& shapeStyle)
        : Picture(Kind::Shape, bounds), style(shapeStyle)
    {
    }

    bool contains(Point point) const override;

    const ShapeStyle style;
};

enum class Align { Start, Centre, End };

struct TextFormat {
    double size = 24; ///< The font's em, in units.
    Color color = 0x43352F;
    bool bold = false;
    Align align = Align::Centre;
    Align verticalAlign = Align::Centre;
    std::optional<Color> outline;
    double outlineWidth = 0; ///< How far the outline reaches beyond the glyphs.
    double leading = 0;      ///< Extra space between lines.
    bool wrap = false;
};

/// A stretch of UTF-8 text in one colour and size; CR breaks the line.
struct TextRun {
    std::string text;
    Color color = 0;
    double size = 0;

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

/// Text in a box. What is too large for the box is drawn smaller, so that it fits.
class TextBlock : public Picture {
public:
    TextBlock(const Rect& box, const TextFormat& textFormat, std::vector<TextRun> textRuns)
        : Picture(Kind::Text, box), format(textFormat), runs(std::move(textRuns))
    {
    }

    const TextFormat format;
    const std::vector<TextRun> runs;
};

/// The content of a bitmap: a still picture from (0, 0) to its size, cut off at its edges. It is a
/// recording of what was drawn into it, so it stays sharp on any screen and costs the game nothing
/// to make.
class Image : public Picture {
public:
    Image(Size size, DrawList drawn, std::optional<Color> backgroundColor = {})
        : Picture(Kind::Image, {0, 0, size.width, size.height}), content(std::move(drawn)),
          background(backgroundColor)
    {
    }

    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    const DrawList content;
    const std::optional<Color> background; ///< None is transparent.
};

using ImagePtr = std::shared_ptr<const Image>;

/// Pictures seen only within the shapes of others. The command that holds it has the identity
/// matrix and colour: both lists are already in the space of the list around it.
class Masked : public Picture {
public:
    Masked(DrawList maskList, DrawList contentList);

    /// Only the geometry counts, so a shape without a fill masks like any other.
    const DrawList mask;
    const DrawList content;
};

/// The box around all pictures of a list.
Rect boundsOf(const DrawList& list);

} // namespace lunvasso
