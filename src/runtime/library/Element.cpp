/*
 * Gives typed access to the attributes of one markup element. The typed readers fetch their
 * attribute through text(), which fills in the parameters and sets the attribute's flag in asked_;
 * takeRest() and finish() use these flags to find what nobody asked for. A value that cannot be
 * read ends in fail(), which throws, so callers need no error checks of their own.
 */
#include "runtime/library/Element.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <stdexcept>

namespace lunvasso {

Element::Element(const Markup& markup, const std::string& file,
                 const Library::Arguments& parameters)
    : markup_(markup), file_(file), parameters_(parameters), asked_(markup.attributes.size())
{
}

std::string Element::origin() const
{
    return file_ + ':' + std::to_string(markup_.line);
}

void Element::fail(const std::string& problem, std::string_view name) const
{
    throw std::runtime_error(origin() + ": " + problem + " \"" + std::string(name) + '"');
}

// The children share this element's file name and parameters, so a {name} is filled in at any
// depth.
std::vector<Element> Element::children() const
{
    std::vector<Element> elements;
    elements.reserve(markup_.children.size());
    for (const Markup& child : markup_.children)
        elements.emplace_back(child, file_, parameters_);
    return elements;
}

std::string Element::filledIn(std::string text) const
{
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        // In "{n} px" with n = "12", length is 2, the name is the one letter between the braces,
        // and three characters are replaced.
        const auto length = text.find('}', open) - open;
        const std::string name = text.substr(open + 1, length - 1);
        const auto parameter = parameters_.find(name);
        if (parameter == parameters_.end())
            fail("unknown parameter", name);
        text.replace(open, length + 1, parameter->second);
        // Goes on behind the inserted value, so braces within an argument are not filled in again.
        open += parameter->second.size();
    }
    return text;
}

std::optional<std::string> Element::text(std::string_view name)
{
    for (std::size_t index = 0; index < asked_.size(); ++index) {
        if (markup_.attributes[index].first != name)
            continue;
        asked_[index] = true;
        // An attribute that is empty once filled in counts as asked for but missing, so an empty
        // argument brings back the default.
        if (auto value = filledIn(markup_.attributes[index].second); !value.empty())
            return value;
    }
    return std::nullopt;
}

std::string Element::required(std::string_view name)
{
    if (auto value = text(name))
        return *value;
    fail('<' + tag() + "> needs the attribute", name);
}

double Element::toNumber(std::string_view word) const
{
    if (const auto number = parseNumber(stripped(word)))
        return *number;
    fail("not a number:", word);
}

int Element::toFrame(std::string_view word) const
{
    const double number = toNumber(word);
    // Frames count from 1 and fractions are refused, which leaves 0 free for callers to mean that
    // none was given.
    if (number < 1 || number != toInt(number))
        fail("not a frame number:", word);
    return toInt(number);
}

Easing Element::toEasing(std::string_view word) const
{
    if (const auto easing = parseEasing(word))
        return *easing;
    fail("unknown easing", word);
}

double Element::number(std::string_view name, double fallback)
{
    const auto value = text(name);
    return value ? toNumber(*value) : fallback;
}

int Element::frame(std::string_view name, int fallback)
{
    const auto value = text(name);
    return value ? toFrame(*value) : fallback;
}

bool Element::flag(std::string_view name)
{
    return choice<bool>(name, {{"false", false}, {"true", true}});
}

std::optional<Color> Element::color(std::string_view name)
{
    const auto value = text(name);
    if (!value)
        return std::nullopt;
    if (const auto parsed = parseColor(*value))
        return parsed;
    fail("not a colour:", *value);
}

Point Element::point(std::string_view name)
{
    const std::string value = text(name).value_or("0 0");
    const auto words = splitWords(value, ' ');
    if (words.size() != 2)
        fail("not a point:", value);
    return {toNumber(words[0]), toNumber(words[1])};
}

std::vector<Element::KeyText> Element::keys(std::string_view name)
{
    const std::string list = text(name).value_or("");
    std::vector<KeyText> found;
    for (const std::string_view key : splitWords(list, ',')) {
        const auto colon = key.find(':');
        // A key without a colon, such as "0.5", belongs to frame 1; below, colon + 1 then wraps to
        // 0 and takes all of it.
        const int frame = colon == std::string_view::npos ? 1 : toFrame(key.substr(0, colon));
        // Frames must rise strictly: "1:0, 8:5, 8:6" fails at its third key.
        if (!found.empty() && frame <= found.back().frame)
            fail("key frame out of order:", key);
        found.push_back({frame, std::string(stripped(key.substr(colon + 1)))});
    }
    return found;
}

Track Element::track(std::string_view name, double fallback)
{
    // Asked for even when the track has no keys, so that `ease` counts as read. In "1:0, 12:40
    // smooth" the second key names its own easing and the first uses this one.
    const Easing usual = toEasing(text("ease").value_or("smooth"));
    std::vector<Track::KeyFrame> keyFrames;
    for (const auto& [frame, value] : keys(name)) {
        const auto words = splitWords(value, ' ');
        if (words.empty() || words.size() > 2)
            fail("not a value and an easing:", value);
        keyFrames.push_back(
            {frame, toNumber(words[0]), words.size() == 2 ? toEasing(words[1]) : usual});
    }
    return keyFrames.empty() ? Track(fallback) : Track(std::move(keyFrames));
}

Library::Arguments Element::takeRest()
{
    Library::Arguments rest;
    for (std::size_t index = 0; index < asked_.size(); ++index) {
        if (!asked_[index])
            rest[markup_.attributes[index].first] = filledIn(markup_.attributes[index].second);
        // Once all are marked, a later finish() finds nothing left to reject, as after a `use`
        // that passed them on.
        asked_[index] = true;
    }
    return rest;
}

void Element::finish()
{
    if (const auto rest = takeRest(); !rest.empty())
        fail('<' + tag() + "> has no attribute", rest.begin()->first);
}

} // namespace lunvasso
