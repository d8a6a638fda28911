#pragma once

#include "host/graphics/svg/StyleSheet.h"

#include <pugixml.hpp>

#include <map>
#include <string>

namespace lunvasso {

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

    /// Throws an error that begins with the file's path and the node's line.
    [[noreturn]] void fail(pugi::xml_node node, const std::string& problem) const;

private:
    void index(pugi::xml_node element);
    [[noreturn]] void failAt(std::ptrdiff_t offset, const std::string& problem) const;

    std::string path_;
    std::vector<std::ptrdiff_t> lineEnds_;
    pugi::xml_document document_;
    StyleSheet styleSheet_;
    std::map<std::string_view, pugi::xml_node> elements_;
};

} // namespace lunvasso
