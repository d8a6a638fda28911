/*
 * Parses an SVG text, then walks its elements once to index their ids and gather the style rules.
 * Errors are reported with the path and a line number worked out from a character offset. Contours
 * are traced at the first request and shared from then on.
 */
#include "host/graphics/svg/SvgFile.h"

#include "host/graphics/svg/SvgPart.h"
#include "host/graphics/svg/SvgSyntax.h"

#include <algorithm>
#include <stdexcept>

namespace lunvasso {

namespace {

/// Our drawings nest a few elements deep. Reading a file tens of thousands deep would overflow the
/// stack, so such a file is refused like any malformed one.
constexpr int depthMax = 64;

} // namespace

SvgFile::SvgFile(std::string path, std::string_view text) : path_(std::move(path))
{
    // The line ends must be known before parsing, because a syntax error is already reported by
    // line. They come out in ascending order, as the binary search in failAt() needs.
    for (auto at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        lineEnds_.push_back(static_cast<std::ptrdiff_t>(at));

    if (const auto parsed = document_.load_buffer(text.data(), text.size()); !parsed)
        failAt(parsed.offset, parsed.description());
    if (std::string_view(root().name()) != "svg")
        fail(root(), "the outermost element must be <svg>");
    index(root(), 0);
}

pugi::xml_node SvgFile::find(std::string_view id) const
{
    const auto found = elements_.find(id);
    return found == elements_.end() ? pugi::xml_node() : found->second;
}

std::shared_ptr<const Contours> SvgFile::contoursOf(const SvgElement& shape) const
{
    // The key is the node in the document. If tracing throws, the entry stays null and the next
    // call tries again.
    auto& contours = contours_[shape.source.node];
    if (!contours)
        contours = std::make_shared<const Contours>(readContours(shape));
    return contours;
}

void SvgFile::fail(pugi::xml_node node, const std::string& problem) const
{
    failAt(node.offset_debug(), problem);
}

void SvgFile::index(pugi::xml_node element, int depth)
{
    if (depth > depthMax)
        fail(element, "elements nested too deeply");
    // The keys are views into the document's own memory, so they hold only as long as `document_`
    // does.
    if (const std::string_view id = element.attribute("id").value(); !id.empty()) {
        if (!elements_.emplace(id, element).second)
            fail(element, "the id \"" + std::string(id) + "\" is used twice");
    }
    const bool isStyle = std::string_view(element.name()) == "style";
    std::string css;
    // A style element's text may be split over several nodes, so it is joined before it is parsed.
    for (const pugi::xml_node child : element) {
        if (child.type() == pugi::node_element)
            index(child, depth + 1);
        else if (isStyle)
            css += child.value();
    }
    try {
        styleSheet_.add(css);
    } catch (const std::invalid_argument& error) {
        fail(element, error.what());
    }
}

void SvgFile::failAt(std::ptrdiff_t offset, const std::string& problem) const
{
    const auto line = std::ranges::lower_bound(lineEnds_, offset) - lineEnds_.begin() + 1;
    throw std::runtime_error(path_ + ":" + std::to_string(line) + ": " + problem);
}

} // namespace lunvasso
