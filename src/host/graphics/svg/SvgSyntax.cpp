/*
 * Turns attribute text into numbers, matrices and contours. A scanner takes one token after
 * another off the front of a value and reports malformed text through the element's source. The
 * transform and path readers build on it, the latter driving a pen that collects the contours.
 * Basic shapes take their measures from single attributes and draw with the same pen.
 */
#include "host/graphics/svg/SvgSyntax.h"

#include "host/graphics/svg/SvgPart.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace lunvasso {

namespace {

/// Takes numbers and signs off the front of an attribute's value.
class Scanner {
public:
    Scanner(const SvgElement& element, std::string_view attribute)
        : element_(element), attribute_(attribute), rest_(element[attribute])
    {
    }

    bool atEnd()
    {
        // The test also moves on, over blanks and commas alike. take() begins with it, so the
        // other methods need not skip separators themselves.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\t\r\n"), rest_.size()));
        return rest_.empty();
    }

    bool take(std::string_view word)
    {
        // A prefix is enough, which flag() relies on: in the arc flags "01" written without a gap,
        // each digit is taken by itself.
        if (atEnd() || !rest_.starts_with(word))
            return false;
        rest_.remove_prefix(word.size());
        return true;
    }

    bool atLetter() { return !atEnd() && std::isalpha(static_cast<unsigned char>(rest_.front())); }

    char letter()
    {
        if (!atLetter())
            fail();
        const char taken = rest_.front();
        rest_.remove_prefix(1);
        return taken;
    }

    double number()
    {
        // std::from_chars accepts neither a leading '+' nor leading blanks, and this call disposes
        // of both. It stops where a number can go no further, so ".5-3" yields 0.5 and then -3. It
        // would also read "inf" or "nan", which the check for finite values rejects.
        take("+");
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
        if (error != std::errc() || !std::isfinite(value))
            fail();
        rest_.remove_prefix(end - rest_.data());
        return value;
    }

    // The braces guarantee that x is read before y; the arguments of an ordinary call may be
    // evaluated in any order.
    Point point() { return {number(), number()}; }

    bool flag()
    {
        if (take("1"))
            return true;
        if (!take("0"))
            fail();
        return false;
    }

    [[noreturn]] void fail() const
    {
        constexpr std::size_t quoted = 24;
        element_.source.fail(
            "malformed " + std::string(attribute_) + " of <" + element_.source.node.name() +
            "> at " +
            (rest_.empty() ? "its end" : '"' + std::string(rest_.substr(0, quoted)) + '"'));
    }

private:
    const SvgElement& element_;
    std::string_view attribute_;
    std::string_view rest_;
};

Matrix readTransformStep(Scanner& in)
{
    std::string name;
    // Both loops end on unfinished text too, because letter() and number() fail at the end of the
    // value.
    while (!in.take("("))
        name += in.letter();
    std::vector<double> v;
    while (!in.take(")"))
        v.push_back(in.number());

    const std::size_t count = v.size();
    if (name == "matrix" && count == 6)
        return {v[0], v[1], v[2], v[3], v[4], v[5]};
    if (name == "translate" && (count == 1 || count == 2))
        return Matrix::translation({v[0], count == 2 ? v[1] : 0});
    // With a single number the front is also the back, so both axes are scaled alike.
    if (name == "scale" && (count == 1 || count == 2))
        return {v.front(), 0, 0, v.back()};
    if (name == "skewX" && count == 1)
        return {1, 0, std::tan(toRadians(v[0])), 1};
    if (name == "skewY" && count == 1)
        return {1, std::tan(toRadians(v[0])), 0, 1};
    // Unknown names and known ones with a wrong count of numbers all arrive here and fail.
    if (name != "rotate" || (count != 1 && count != 3))
        in.fail();
    const double cos = std::cos(toRadians(v[0]));
    const double sin = std::sin(toRadians(v[0]));
    const Point pivot = count == 3 ? Point{v[1], v[2]} : Point{};
    // The pivot is moved to the origin, turned and moved back. For "rotate(90 10 0)" the point
    // (12, 0) becomes (2, 0), then (0, 2), and ends at (10, 2).
    return Matrix{cos, sin, -sin, cos, pivot.x, pivot.y} * Matrix::translation(pivot * -1);
}

/// Follows the commands of a path's `d`.
class PathReader {
public:
    PathReader(const SvgElement& path, Pen& pen) : in_(path, "d"), pen_(pen) {}

    void read()
    {
        char command = 0;
        while (!in_.atEnd()) {
            // Numbers without a letter repeat the last command. After a Z a letter is required,
            // since closing consumes no numbers and repeating it would never end.
            if (in_.atLetter() || command == 0 || previous_ == 'Z')
                command = in_.letter();
            else if (previous_ == 'M')
                command = command == 'm' ? 'l' : 'L';
            const char kind = static_cast<char>(std::toupper(command));
            // A small letter makes coordinates relative to where the pen stood when the command
            // began. All points of one curve therefore share one origin.
            origin_ = kind == command ? Point{} : pen_.position();
            follow(kind);
            previous_ = kind;
        }
    }

private:
    void follow(char kind)
    {
        switch (kind) {
        case 'M':
            return pen_.moveTo(point());
        case 'L':
            return pen_.lineTo(point());
        case 'H':
            return pen_.lineTo({origin_.x + in_.number(), pen_.position().y});
        case 'V':
            return pen_.lineTo({pen_.position().x, origin_.y + in_.number()});
        case 'C':
            return cubic(point());
        case 'S':
            // The mirrored handle is worked out before cubic() overwrites `handle_`. After any
            // other kind of command the curve starts from the pen's position instead.
            return cubic(mirroredHandle(previous_ == 'C' || previous_ == 'S'));
        case 'Q':
            return quadratic(point());
        case 'T':
            return quadratic(mirroredHandle(previous_ == 'Q' || previous_ == 'T'));
        case 'A':
            return arc();
        case 'Z':
            return pen_.close();
        default:
            in_.fail();
        }
    }

    Point point() { return origin_ + in_.point(); }

    Point mirroredHandle(bool continuesCurve) const
    {
        // With the pen at (10, 0) and the last handle at (8, 3), the mirrored one is (12, -3).
        return continuesCurve ? pen_.position() * 2 - handle_ : pen_.position();
    }

    void cubic(Point firstHandle)
    {
        handle_ = point();
        pen_.curveTo(firstHandle, handle_, point());
    }

    void quadratic(Point handle)
    {
        // The quadratic's own handle is kept, not one of the two cubic handles below, because a
        // following T mirrors it.
        handle_ = handle;
        const Point end = point();
        // A quadratic curve is the cubic whose handles lie two thirds of the way to its single
        // one. From (0, 0) over (3, 3) to (6, 0) they are (2, 2) and (4, 2).
        pen_.curveTo((pen_.position() + handle * 2) * (1.0 / 3), (end + handle * 2) * (1.0 / 3),
                     end);
    }

    void arc()
    {
        // The values are read in separate statements because their order in the text matters. The
        // radii are sizes, so the origin is not added to them.
        const Point radii = in_.point();
        const double degrees = in_.number();
        const bool large = in_.flag();
        const bool clockwise = in_.flag();
        pen_.arcTo(radii, degrees, large, clockwise, point());
    }

    Scanner in_;
    Pen& pen_;
    Point origin_;
    Point handle_;
    char previous_ = 0;
};

Point readPoint(const SvgElement& element, std::string_view x, std::string_view y)
{
    return {readLength(element, x), readLength(element, y)};
}

/// Either radius stands for both when the other is absent.
Point readRadii(const SvgElement& element)
{
    const double rx = readLength(element, "rx", readLength(element, "ry"));
    return {rx, readLength(element, "ry", rx)};
}

void traceBox(Pen& pen, const Rect& box, Point radii)
{
    if (box.isEmpty())
        return;
    // A radius cannot pass half the side: 8 on a box 10 wide becomes 5. If either one is 0, all
    // corners are square.
    const Point r = radii.x > 0 && radii.y > 0
                        ? Point{std::min(radii.x, box.width / 2), std::min(radii.y, box.height / 2)}
                        : Point{};
    const auto corner = [&](Point start, Point end) {
        pen.lineTo(start);
        pen.arcTo(r, 0, false, true, end);
    };
    pen.moveTo({box.left() + r.x, box.top()});
    corner({box.right() - r.x, box.top()}, {box.right(), box.top() + r.y});
    corner({box.right(), box.bottom() - r.y}, {box.right() - r.x, box.bottom()});
    corner({box.left() + r.x, box.bottom()}, {box.left(), box.bottom() - r.y});
    corner({box.left(), box.top() + r.y}, {box.left() + r.x, box.top()});
    pen.close();
}

void traceEllipse(Pen& pen, Point centre, Point radii)
{
    // The radii are half the sides, so the straight pieces shrink to nothing and four arcs remain.
    traceBox(pen, {centre.x - radii.x, centre.y - radii.y, 2 * radii.x, 2 * radii.y}, radii);
}

void tracePoints(Pen& pen, const SvgElement& element)
{
    Scanner in(element, "points");
    if (!in.atEnd())
        pen.moveTo(in.point());
    while (!in.atEnd())
        pen.lineTo(in.point());
    if (element.tag == "polygon")
        pen.close();
}

/// A single number, perhaps with a unit that is worth `unitValue`.
double readNumber(const SvgElement& element, std::string_view attribute, double absent,
                  std::string_view unit, double unitValue)
{
    Scanner in(element, attribute);
    if (in.atEnd() || in.take("inherit"))
        return absent;
    double number = in.number();
    // "50%" with a unit value of 0.01 gives 0.5. Anything left after the unit is an error, so
    // "12em" is refused as a length.
    if (in.take(unit))
        number *= unitValue;
    if (!in.atEnd())
        in.fail();
    return number;
}

} // namespace

double readLength(const SvgElement& element, std::string_view attribute, double absent)
{
    return readNumber(element, attribute, absent, "px", 1);
}

std::vector<double> readLengths(const SvgElement& element, std::string_view attribute)
{
    std::vector<double> lengths;
    Scanner in(element, attribute);
    // After "none" nothing is left and the list stays empty. The unit is optional for each number,
    // so "4px, 2" gives 4 and 2.
    for (in.take("none"); !in.atEnd(); in.take("px")) {
        if (lengths.emplace_back(in.number()) < 0)
            in.fail();
    }
    return lengths;
}

double readShare(const SvgElement& element, std::string_view attribute, double absent)
{
    // The result is not limited to the range from 0 to 1: "150%" gives 1.5.
    return readNumber(element, attribute, absent, "%", 0.01);
}

Matrix readTransform(const SvgElement& element, std::string_view attribute)
{
    Matrix matrix;
    // Each step is multiplied on the right, so the last one written acts first. "translate(10 0)
    // scale(2)" takes x = 3 to 6 and then to 16.
    for (Scanner in(element, attribute); !in.atEnd();)
        matrix = matrix * readTransformStep(in);
    return matrix;
}

Contours readContours(const SvgElement& element)
{
    Pen pen;
    if (element.tag == "path") {
        PathReader(element, pen).read();
    } else if (element.tag == "rect") {
        const Point corner = readPoint(element, "x", "y");
        const Point size = readPoint(element, "width", "height");
        traceBox(pen, {corner.x, corner.y, size.x, size.y}, readRadii(element));
    } else if (element.tag == "circle") {
        traceEllipse(pen, readPoint(element, "cx", "cy"), readPoint(element, "r", "r"));
    } else if (element.tag == "ellipse") {
        traceEllipse(pen, readPoint(element, "cx", "cy"), readRadii(element));
    } else if (element.tag == "line") {
        pen.moveTo(readPoint(element, "x1", "y1"));
        pen.lineTo(readPoint(element, "x2", "y2"));
    } else if (element.tag == "polyline" || element.tag == "polygon") {
        tracePoints(pen, element);
    }
    return pen.finish();
}

} // namespace lunvasso
