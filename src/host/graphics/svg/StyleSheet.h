#pragma once

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace lunvasso {

/// The rules of an SVG file's <style> elements. Selectors are made of tags, classes and ids, with
/// the descendant and child combinators.
class StyleSheet {
public:
    struct Declaration {
        std::string property;
        std::string value;
        int weight = 0; ///< Of two for one property the heavier holds, else the later.
    };

    /// The weight of a `style` attribute, above that of any selector.
    static constexpr int inlineWeight = 1'000'000;

    /// Reads "property: value; ...".
    static std::vector<Declaration> parseDeclarations(std::string_view text, int weight);

    /// Throws std::invalid_argument at what it cannot read.
    void add(std::string css);
    /// Appends what the sheet says about an element.
    void collect(pugi::xml_node element, std::vector<Declaration>& declarations) const;

private:
    /// The demands on one element, such as "path.fur".
    struct Step {
        std::string tag;
        std::string id;
        std::vector<std::string> classes;
        bool childOfPrevious = false;
    };
    struct Rule {
        std::vector<Step> steps;
        std::vector<Declaration> declarations;
    };

    void addRule(std::string_view selector, std::string_view body);
    static bool matches(const Rule& rule, std::size_t step, pugi::xml_node element);

    std::vector<Rule> rules_;
};

} // namespace lunvasso
