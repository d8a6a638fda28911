/*
 * Builds a tree of elements that needs neither style sheets nor links to other places in a file.
 * The constructor makes an outer group with the inherited style and copies the wanted elements
 * into it. copy() works the styles in, gathers the definitions that are referred to and descends
 * to the children, while costume elements take the place of those with the same id. These methods
 * call one another, so they hand on a depth that stops circular references.
 */
#include "host/graphics/svg/SvgPart.h"

#include "host/graphics/svg/SvgFile.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace lunvasso {

namespace {

using namespace std::string_view_literals;

/// Only elements that refer to themselves nest deeper.
constexpr int maxDepth = 64;

// Other tags that are not refused, such as defs, are passed over, and what they hold comes in only
// when something refers to it. "stop" is listed because gradients are copied by the same code as
// shapes.
constexpr std::array contentTags{"g"sv,    "use"sv,      "path"sv,    "rect"sv, "circle"sv,
                                 "line"sv, "polyline"sv, "polygon"sv, "stop"sv, "ellipse"sv};
constexpr std::array unsupportedTags{"text"sv, "image"sv, "svg"sv};
/// What a group does to its content as a whole, as opposed to the style that it hands down.
constexpr std::array uninherited{"transform"sv, "opacity"sv, "clip-path"sv, "display"sv,
                                 "viewBox"sv,   "width"sv,   "height"sv};

bool isAmong(std::string_view name, const auto& names)
{
    return std::ranges::find(names, name) != names.end();
}

/// The id in "url(#id)", or nothing.
std::string_view referredId(std::string_view value)
{
    const auto hash = value.find('#');
    if (!value.starts_with("url(") || hash == std::string_view::npos)
        return {};
    // In "url(#shade)" the '#' is at 4 and the bracket at 10, so five characters are taken from
    // position 5. A quote or a blank ends the id too.
    return value.substr(hash + 1, value.find_first_of(")'\" ", hash) - hash - 1);
}

std::string_view linkedId(const SvgElement& element)
{
    const std::string_view link = element["href"];
    if (!link.starts_with('#'))
        element.source.fail("href=\"" + std::string(link) + "\" must be an #id within the file");
    return link.substr(1);
}

// Attributes come in the order of the map, not of the file, and the source is left out. Where an
// element was written therefore makes no difference to the text.
void write(const SvgElement& element, std::string& text)
{
    // No XML can hold this character, so no value can be mistaken for two.
    constexpr char end = '\0';
    text.append(element.tag) += end;
    for (const auto& [name, value] : element.attributes)
        text.append(name).append("=").append(value) += end;
    text += end;
    for (const SvgElement& child : element.children)
        write(child, text);
    text += end;
}

} // namespace

void SvgSource::fail(const std::string& problem) const
{
    file->fail(node, problem);
}

std::string_view SvgElement::operator[](std::string_view name) const
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::string_view() : found->second;
}

SvgPart::SvgPart(const SvgFile& file, const std::string& id, const SvgFile* costume)
    : file_(file), costume_(costume)
{
    const pugi::xml_node original = file.find(id);
    // The inherited style comes from the element's place in the main file, even if the costume
    // supplies the element. An empty id is never indexed, so it leads to the root.
    content_ = surroundings(original ? original.parent() : file.root());
    if (id.empty())
        copyChildren(content_, 0);
    else
        content_.children.push_back(copy(find(id, {&file, file.root()}), 0));

    // The inherited style may name a gradient or clip path that no copied element mentions itself.
    for (const auto& [name, value] : content_.attributes)
        define(referredId(value), content_.source, 0);
}

const SvgElement* SvgPart::definition(std::string_view reference) const
{
    const auto found = definitions_.find(referredId(reference));
    return found == definitions_.end() ? nullptr : &found->second;
}

std::string SvgPart::text() const
{
    std::string text;
    for (const auto& [id, definition] : definitions_)
        write(definition, text);
    write(content_, text);
    return text;
}

SvgSource SvgPart::replacement(std::string_view id) const
{
    const pugi::xml_node node = costume_ ? costume_->find(id) : pugi::xml_node();
    // Only elements directly below the costume's root or in a defs count as replacements. An id
    // deeper inside one of its drawings replaces nothing.
    if (node && (node.parent() == costume_->root() || node.parent().name() == "defs"sv))
        return {costume_, node};
    return {};
}

SvgSource SvgPart::find(std::string_view id, const SvgSource& referrer) const
{
    if (const SvgSource replaced = replacement(id); replaced.file)
        return replaced;
    // The referrer's own file comes first, so that a costume's element finds its own gradient
    // before one of the same name in the main file.
    for (const SvgFile* file : {referrer.file, &file_, costume_}) {
        if (file && file->find(id))
            return {file, file->find(id)};
    }
    referrer.fail("no element has the id \"" + std::string(id) + "\"");
}

SvgElement SvgPart::styled(const SvgSource& source) const
{
    SvgElement element{.tag = source.node.name(), .source = source};
    for (const pugi::xml_attribute attribute : source.node.attributes()) {
        const std::string_view name = attribute.name();
        // Both spellings of a link end up under "href", and the prefixed one wins whichever comes
        // first, since emplace() does not overwrite.
        if (name == "xlink:href")
            element.attributes["href"] = attribute.value();
        else if (name != "id" && name != "class" && name != "style" && name != "xmlns" &&
                 name.find(':') == std::string_view::npos)
            element.attributes.emplace(name, attribute.value());
    }

    auto declarations = StyleSheet::parseDeclarations(source.node.attribute("style").value(),
                                                      StyleSheet::inlineWeight);
    file_.styleSheet().collect(source.node, declarations);
    if (costume_)
        costume_->styleSheet().collect(source.node, declarations);
    // The heaviest declaration ends up last and overwrites the others, as well as the plain
    // attributes stored above. The stable sort keeps ties in order: if both sheets have a rule for
    // ".fur" at 100, the costume's was collected later and wins.
    std::ranges::stable_sort(declarations, {}, &StyleSheet::Declaration::weight);
    for (auto& declaration : declarations)
        element.attributes[declaration.property] = std::move(declaration.value);
    return element;
}

/// A group with the style that the children of `node` inherit.
SvgElement SvgPart::surroundings(pugi::xml_node node) const
{
    SvgElement group{.tag = "g", .source = {&file_, node}};
    // merge() keeps the entries that are already there, so going outwards the nearest ancestor's
    // value holds.
    for (; node.type() == pugi::node_element; node = node.parent())
        group.attributes.merge(styled({&file_, node}).attributes);
    std::erase_if(group.attributes, [](auto& entry) { return isAmong(entry.first, uninherited); });
    return group;
}

SvgElement SvgPart::copy(const SvgSource& source, int depth)
{
    // define() stores a definition only once its copy is finished, so a gradient that refers to
    // itself is copied again and again until this limit stops it.
    if (depth > maxDepth)
        source.fail("<" + std::string(source.node.name()) + "> contains itself");

    SvgElement element = styled(source);
    if (element.tag == "symbol")
        element.tag = "g";
    for (const auto& [name, value] : element.attributes)
        define(referredId(value), source, depth);

    if (element.tag == "use") {
        expandUse(element, depth);
        return element;
    }
    if (!element["href"].empty()) {
        // The link must be followed before it is rewritten, since linkedId() accepts only a value
        // that begins with '#'. The new form is the one that definition() can look up.
        define(linkedId(element), source, depth);
        element.attributes["href"] = "url(" + std::string(element["href"]) + ')';
    }
    copyChildren(element, depth);
    return element;
}

void SvgPart::copyChildren(SvgElement& element, int depth)
{
    for (const pugi::xml_node node : element.source.node) {
        SvgSource child{element.source.file, node};
        if (isAmong(node.name(), unsupportedTags))
            child.fail("<" + std::string(node.name()) + "> is not supported in a drawing");
        if (!isAmong(node.name(), contentTags))
            continue;
        // The tag was checked on the original node, and the costume's element now takes over its
        // place. Its own children are then read from the costume's file.
        if (const SvgSource replaced = replacement(node.attribute("id").value()); replaced.file)
            child = replaced;
        element.children.push_back(copy(child, depth + 1));
    }
}

void SvgPart::expandUse(SvgElement& use, int depth)
{
    SvgElement shown = copy(find(linkedId(use), use.source), depth + 1);
    if (!use["x"].empty() || !use["y"].empty()) {
        const auto orZero = [&](auto name) {
            return std::string(use[name].empty() ? "0" : use[name]);
        };
        // The shift goes behind any transform of the element, so it acts on the content first.
        // With x="10" and no y it reads " translate(10 0)".
        use.attributes["transform"] += " translate(" + orZero("x") + " " + orZero("y") + ")";
    }
    // These are now expressed by the child and the transform. Left in, they would make the text
    // differ from that of an equal group.
    for (const char* name : {"href", "x", "y"})
        use.attributes.erase(name);
    use.tag = "g";
    use.children.push_back(std::move(shown));
}

void SvgPart::define(std::string_view id, const SvgSource& referrer, int depth)
{
    if (id.empty() || definitions_.contains(id))
        return;
    SvgElement definition = copy(find(id, referrer), depth + 1);
    // styled() drops ids, so this is what names the definition in text().
    definition.attributes["id"] = id;
    definitions_.emplace(id, std::move(definition));
}

} // namespace lunvasso
