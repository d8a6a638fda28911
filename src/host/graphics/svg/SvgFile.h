#pragma once

#include "host/graphics/svg/StyleSheet.h"
#include "host/graphics/vector/Contour.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>

namespace lunvasso {

struct SvgElement;

/// A parsed SVG file, with its style sheet and an index of its ids.
class SvgFile {
public:
    /// Throws if the text is not well-formed SVG.
    SvgFile(std::string path, std::string_view text);

    const std::string& path() const { return path_; }
    pugi::xml_node root() const { return document_.document_element(); }
    const StyleSheet& styleSheet() const { return styleSheet_; }
    /// Null when no element has that id.
    pugi::xml_node find(std::string_view id) const;
    /// Those of a shape written in this file. They are traced once, for all drawings that show it.
    std::shared_ptr<const Contours> contoursOf(const SvgElement& shape) const;

    /// Throws an error that begins with the file's path and the node's line.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

private:
    void index(pugi::xml_node element, int depth);
    [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& problem) const;

    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    StyleSheet styleSheet_;
    std::map<std::string_view, pugi::xml_node> elements_;
    mutable std::map<pugi::xml_node, std::shared_ptr<const Contours>> contours_;
};

} // namespace lunvasso
