#pragma once

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

namespace lunvasso {

class SvgFile;

/// Where an element is written.
struct SvgSource {
    const SvgFile* file = nullptr;
    pugi::xml_node node;

    [[noreturn]] void fail(const std::string& problem) const;
};

/// An element whose style rules have been worked into its attributes.
struct SvgElement {
    std::string tag;
    std::map<std::string, std::string, std::less<>> attributes;
    std::vector<SvgElement> children;
    SvgSource source;

    /// Empty when the attribute is absent.
    std::string_view operator[](std::string_view name) const;
};

/// One element of a file, in a costume, cut loose from both: every <use> is replaced by what it
/// shows, no style sheet is left, and only the gradients and clip paths that it refers to come
/// along. Two parts that look the same therefore have the same text.
class SvgPart {
public:
    /// The whole file for an empty id; `costume` may be null.
    SvgPart(const SvgFile& file, const std::string& id, const SvgFile* costume);

    const SvgElement& content() const { return content_; }
    /// What a value such as "url(#shade)" refers to; null for any other value.
    const SvgElement* definition(std::string_view reference) const;
    /// All that the part consists of, written out to compare it with others.
    std::string text() const;

private:
    SvgSource replacement(std::string_view id) const;
    SvgSource find(std::string_view id, const SvgSource& referrer) const;
    SvgElement styled(const SvgSource& source) const;
    SvgElement surroundings(pugi::xml_node node) const;
    SvgElement copy(const SvgSource& source, int depth);
    void copyChildren(SvgElement& element, int depth);
    void expandUse(SvgElement& use, int depth);
    void define(std::string_view id, const SvgSource& referrer, int depth);

    const SvgFile& file_;
    const SvgFile* costume_;
    std::map<std::string, SvgElement, std::less<>> definitions_;
    SvgElement content_;
};

} // namespace lunvasso
