/*
 * Tracks the drawing properties that pass from an element to its content and turns a fill or
 * stroke into a paint. enter() overwrites just what an element sets, and colours stay text until
 * paint() resolves them for a particular shape. A gradient becomes a table of premultiplied
 * colours and a matrix that leads from the shape into that table.
 */
#include "host/graphics/svg/SvgStyle.h"

#include "host/graphics/svg/SvgPart.h"
#include "host/graphics/svg/SvgSyntax.h"
#include "runtime/Numbers.h"
#include "runtime/display/Color.h"

#include <numeric>

namespace lunvasso {

namespace {

Color readColor(std::string_view text, const SvgElement& element)
{
    if (text == "black" || text == "white")
        text = text == "black" ? "#000" : "#fff";
    // Each digit of the short form is doubled, so "#f80" is parsed as "#ff8800". The two names are
    // replaced first and take the same way.
    const auto color =
        text.size() == 4
            ? parseColor(std::string{text[0], text[1], text[1], text[2], text[2], text[3], text[3]})
            : parseColor(text);
    if (!color)
        element.source.fail("the colour \"" + std::string(text) + "\" is not #rgb or #rrggbb");
    return *color;
}

/// A gradient takes what it does not state from the one that it refers to.
class Gradient {
public:
    Gradient(const SvgPart& part, const SvgElement& element) : part_(part), element_(element) {}

    /// None if it has no colours or no extent.
    std::optional<Paint> paintOn(const Rect& box) const
    {
        const bool radial = element_.tag == "radialGradient";
        // The right-hand matrix acts first: the ramp's unit space goes onto the axis or circle,
        // then through the gradient's own transform, and last onto the shape's box.
        Matrix fromRamp = readTransform(holderOf("gradientTransform"), "gradientTransform") *
                          (radial ? circle() : axis());
        if (holderOf("gradientUnits")["gradientUnits"] != "userSpaceOnUse")
            fromRamp = Matrix{box.width, 0, 0, box.height, box.x, box.y} * fromRamp;

        const std::vector<Stop> stops = readStops();
        // For a box 20 wide that starts at x = 5, the default axis puts the ramp's 0 at 5 and its
        // 1 at 25, so the inverse takes x = 15 to 0.5. A box without width or height cannot be
        // inverted and yields no paint.
        const auto toRamp = fromRamp.inverse();
        if (stops.empty() || !toRamp)
            return std::nullopt;
        return Paint{.ramp = rampThrough(stops), .radial = radial, .toRamp = *toRamp};
    }

private:
    struct Stop {
        double offset = 0;
        Color color = 0;
        double opacity = 1;
    };

    template <class Test>
    const SvgElement& firstThat(Test fits) const
    {
        // If nothing in the chain fits, the last gradient is returned and its lack of the
        // attribute leads to the default. The chain is finite, because SvgPart refuses gradients
        // that refer to each other in a circle.
        const SvgElement* holder = &element_;
        while (!fits(*holder) && part_.definition((*holder)["href"]))
            holder = part_.definition((*holder)["href"]);
        return *holder;
    }

    const SvgElement& holderOf(std::string_view name) const
    {
        // Each attribute is looked up on its own, so one gradient may take its units from one
        // ancestor and its stops from another.
        return firstThat([&](const SvgElement& element) { return !element[name].empty(); });
    }

    double number(std::string_view name, double absent) const
    {
        return readShare(holderOf(name), name, absent);
    }

    Matrix axis() const
    {
        const Point start{number("x1", 0), number("y1", 0)};
        const Point run = Point{number("x2", 1), number("y2", 0)} - start;
        // The second column is the first turned by a right angle, which sets the colour bands
        // square to the axis. A run of (3, 4) takes (1, 0) to (3, 4) and (0, 1) to (-4, 3).
        return {run.x, run.y, -run.y, run.x, start.x, start.y};
    }

    Matrix circle() const
    {
        const double radius = number("r", 0.5);
        return {radius, 0, 0, radius, number("cx", 0.5), number("cy", 0.5)};
    }

    std::vector<Stop> readStops() const
    {
        std::vector<Stop> stops;
        // Stops are inherited as a whole: the first gradient with children supplies them all. A
        // stop without a colour is black, and the opacity is clamped because between() multiplies
        // the channels by it.
        for (const SvgElement& stop : firstThat([](const SvgElement& element) {
                                          return !element.children.empty();
                                      }).children)
            stops.push_back({readShare(stop, "offset", 0),
                             stop["stop-color"].empty() ? 0 : readColor(stop["stop-color"], stop),
                             std::clamp(readShare(stop, "stop-opacity", 1), 0.0, 1.0)});
        return stops;
    }

    static Pixel between(const Stop& from, const Stop& to, double share)
    {
        // Colour and opacity are blended separately and multiplied afterwards. White at opacity
        // 0.5 gives 255 * 0.5 + 0.5 = 128 in all four channels.
        const double opacity = std::lerp(from.opacity, to.opacity, share);
        const auto channel = [&](int shift, double first, double second) {
            return Pixel(toInt(std::lerp(first, second, share) * opacity + 0.5)) << shift;
        };
        Pixel pixel = channel(24, 0xFF, 0xFF);
        for (const int shift : {0, 8, 16})
            pixel |= channel(shift, from.color >> shift & 0xFF, to.color >> shift & 0xFF);
        return pixel;
    }

    // The list must not be empty, which paintOn() checks before it calls this.
    static std::shared_ptr<const Ramp> rampThrough(const std::vector<Stop>& stops)
    {
        auto ramp = std::make_shared<Ramp>();
        std::size_t next = 0;
        for (std::size_t step = 0; step < ramp->size(); ++step) {
            const double offset = static_cast<double>(step) / (ramp->size() - 1);
            // `next` is the first stop beyond the offset and only moves forward, as the offsets
            // rise. Of two stops at one offset both are passed at once, which gives a hard edge.
            while (next < stops.size() && stops[next].offset <= offset)
                ++next;
            // Before the first stop and after the last, both ends are the same stop, so the span
            // is 0 and the colour stays flat. Between stops at 0.2 and 0.8, offset 0.5 gives a
            // share of 0.5.
            const Stop& from = stops[std::max<std::size_t>(next, 1) - 1];
            const Stop& to = stops[std::min(next, stops.size() - 1)];
            const double span = to.offset - from.offset;
            (*ramp)[step] = between(from, to, span > 0 ? (offset - from.offset) / span : 0);
        }
        return ramp;
    }

    const SvgPart& part_;
    const SvgElement& element_;
};

void readStrokeProperty(Stroke& stroke, const SvgElement& element, std::string_view name)
{
    using Cap = Stroke::Cap;
    using Join = Stroke::Join;
    const std::string_view value = element[name];
    if (name == "stroke-width") {
        stroke.width = readLength(element, name);
    } else if (name == "stroke-linecap") {
        // A value that is not recognised gives the butt cap, and likewise the miter join below.
        stroke.cap = value == "round" ? Cap::Round : value == "square" ? Cap::Square : Cap::Butt;
    } else if (name == "stroke-linejoin") {
        stroke.join = value == "round" ? Join::Round : value == "bevel" ? Join::Bevel : Join::Miter;
    } else if (name == "stroke-miterlimit") {
        stroke.miterLimit = readLength(element, name);
    } else if (name == "stroke-dashoffset") {
        stroke.dashOffset = readLength(element, name);
    } else if (name == "stroke-dasharray") {
        stroke.dashes = readLengths(element, name);
        // readLengths() refuses negative numbers, so a sum of 0 means that every dash and gap is
        // 0, or that there are none. The line is then drawn solid.
        if (std::accumulate(stroke.dashes.begin(), stroke.dashes.end(), 0.0) == 0)
            stroke.dashes.clear();
    }
}

} // namespace

void SvgStyle::enter(const SvgElement& element)
{
    for (const auto& [key, text] : element.attributes) {
        const std::string_view name = key;
        const std::string_view value = text;
        // Skipping the value leaves in place what was inherited.
        if (value.empty() || value == "inherit")
            continue;
        // The opacity of the stroke has to be tested before the general "stroke-" prefix, since
        // readStrokeProperty() would ignore it. The paint order compares positions, where a
        // missing word counts as last: "stroke" alone puts the line below, "fill" or "normal" does
        // not.
        if (name == "fill")
            fill.value = value;
        else if (name == "stroke")
            line.value = value;
        else if (name == "color")
            color = value;
        else if (name == "fill-opacity")
            fill.opacity = readShare(element, name, 1);
        else if (name == "stroke-opacity")
            line.opacity = readShare(element, name, 1);
        else if (name == "fill-rule")
            evenOdd = value == "evenodd";
        else if (name == "clip-rule")
            clipsEvenOdd = value == "evenodd";
        else if (name == "paint-order")
            lineBelowFill = value.find("stroke") < value.find("fill");
        else if (name == "visibility")
            hidden = value != "visible";
        else if (name.starts_with("stroke-"))
            readStrokeProperty(stroke, element, name);
    }
}

std::optional<Paint> SvgStyle::paint(const Source& source, const SvgPart& part,
                                     const SvgElement& shape, const Contours& contours) const
{
    if (source.value == "none")
        return std::nullopt;
    // Only a "url(#id)" value can have a definition; anything else is read as a colour. A gradient
    // is fitted to the box of the contours, without the stroke's width, for fill and stroke alike.
    const SvgElement* gradient = part.definition(source.value);
    auto paint =
        gradient ? Gradient(part, *gradient).paintOn(boxAround(contours))
                 : Paint{opaqueBlack |
                         readColor(source.value == "currentColor" ? color : source.value, shape)};
    if (paint)
        paint->opacity = source.opacity;
    return paint;
}

} // namespace lunvasso
