/*
 * Parses the text of style rules and finds the declarations that apply to an element. add() strips
 * comments, cuts the text into selectors and bodies, and stores one rule per selector, with the
 * selector's weight written into its declarations. collect() tests the stored rules in the order
 * they were added and appends what matches without settling conflicts. Whoever collects must sort
 * by weight, keeping the order of equals, and let the last one win.
 */
#include "host/graphics/svg/StyleSheet.h"

#include <algorithm>
#include <stdexcept>

namespace lunvasso {

namespace {

constexpr auto npos = std::string_view::npos;
constexpr std::string_view blanks = " \t\r\n";

// The steps between the weights are wide, so that one class outweighs 99 tags and one id 99
// classes. An important declaration from a sheet gets at least 2,000,000 and beats a plain inline
// one at 1,000,000, but not an important inline one at 3,000,000.
constexpr int tagWeight = 1;
constexpr int classWeight = 100;
constexpr int idWeight = 10'000;
constexpr int importantWeight = 2 * StyleSheet::inlineWeight;

std::string_view trimmed(std::string_view text)
{
    // Text of blanks alone becomes empty here. The last search then returns npos, and npos + 1
    // wraps to a length of 0.
    text.remove_prefix(std::min(text.find_first_not_of(blanks), text.size()));
    return text.substr(0, text.find_last_not_of(blanks) + 1);
}

/// Removes and returns what stands before the separator, which goes as well.
std::string_view takeUntil(std::string_view& text, char separator)
{
    const std::string_view head = text.substr(0, text.find(separator));
    // Without a separator the head is the whole text, and the minimum keeps the removal within it.
    // The text ends up empty, which ends the callers' loops.
    text.remove_prefix(std::min(head.size() + 1, text.size()));
    return head;
}

void removeComments(std::string& css)
{
    for (auto start = css.find("/*"); start != npos; start = css.find("/*", start)) {
        const auto end = css.find("*/", start + 2);
        css.erase(start, end == npos ? npos : end + 2 - start);
    }
}

bool hasClass(pugi::xml_node element, std::string_view name)
{
    std::string_view classes = element.attribute("class").value();
    while (!classes.empty()) {
        if (takeUntil(classes, ' ') == name)
            return true;
    }
    return false;
}

} // namespace

std::vector<StyleSheet::Declaration> StyleSheet::parseDeclarations(std::string_view text,
                                                                   int weight)
{
    std::vector<Declaration> declarations;
    while (!text.empty()) {
        std::string_view rest = takeUntil(text, ';');
        const std::string_view property = trimmed(takeUntil(rest, ':'));
        // With weight 101, "fill: red !important" gives the value "red", leaves "important" in
        // `rest` and gets the weight 2,000,101. A piece without a name or a value is dropped
        // silently.
        const std::string_view value = trimmed(takeUntil(rest, '!'));
        if (!property.empty() && !value.empty())
            declarations.push_back(
                {std::string(property), std::string(value),
                 trimmed(rest) == "important" ? weight + importantWeight : weight});
    }
    return declarations;
}

void StyleSheet::add(std::string css)
{
    removeComments(css);
    for (std::string_view rest = trimmed(css); !rest.empty(); rest = trimmed(rest)) {
        // A missing '{' is caught as well, since npos is greater than any position.
        if (rest.find('}') == npos || rest.find('{') > rest.find('}'))
            throw std::invalid_argument("a style rule lacks a brace");
        std::string_view selectors = takeUntil(rest, '{');
        const std::string_view body = takeUntil(rest, '}');
        // The body is parsed anew for each selector of the list, because the weight differs from
        // one to the next.
        while (!selectors.empty())
            addRule(trimmed(takeUntil(selectors, ',')), body);
    }
}

void StyleSheet::addRule(std::string_view selector, std::string_view body)
{
    if (selector.empty() || selector.find_first_of(":[+~@") != npos)
        throw std::invalid_argument("unsupported selector \"" + std::string(selector) + "\"");

    Rule rule{.steps = {Step{}}};
    int weight = 0;
    while (!selector.empty()) {
        // In "g > path.fur" the gap after "g" is three characters long and holds the '>', so the
        // new step demands a direct parent. Without a '>' inside the gap any ancestor will do. The
        // whole selector weighs 1 + 1 + 100 = 102.
        if (const auto gap = selector.find_first_not_of(" \t\r\n>"); gap > 0) {
            rule.steps.push_back({.childOfPrevious = selector.find('>') < gap});
            selector.remove_prefix(std::min(gap, selector.size()));
            continue;
        }
        // Searching from the second character keeps a leading '.' or '#' with its own word.
        const std::string_view word = selector.substr(0, selector.find_first_of(".# \t\r\n>", 1));
        selector.remove_prefix(word.size());
        if (word.front() == '.') {
            rule.steps.back().classes.emplace_back(word.substr(1));
            weight += classWeight;
        } else if (word.front() == '#') {
            rule.steps.back().id = word.substr(1);
            weight += idWeight;
        } else if (word != "*") {
            rule.steps.back().tag = word;
            weight += tagWeight;
        }
    }
    rule.declarations = parseDeclarations(body, weight);
    rules_.push_back(std::move(rule));
}

void StyleSheet::collect(pugi::xml_node element, std::vector<Declaration>& declarations) const
{
    for (const Rule& rule : rules_) {
        // Matching starts at the last step, which describes the element itself, and works
        // outwards.
        if (matches(rule, rule.steps.size() - 1, element))
            declarations.insert(declarations.end(), rule.declarations.begin(),
                                rule.declarations.end());
    }
}

bool StyleSheet::matches(const Rule& rule, std::size_t step, pugi::xml_node element)
{
    const Step& wanted = rule.steps[step];
    if ((!wanted.tag.empty() && wanted.tag != element.name()) ||
        (!wanted.id.empty() && wanted.id != element.attribute("id").value()) ||
        !std::ranges::all_of(wanted.classes, [&](auto& name) { return hasClass(element, name); }))
        return false;
    if (step == 0)
        return true;
    // An ancestor that fits its own step may still fail further out, so the search goes on to the
    // next one above. The document node is no element and ends the climb.
    for (auto above = element.parent(); above.type() == pugi::node_element;
         above = above.parent()) {
        if (matches(rule, step - 1, above))
            return true;
        if (wanted.childOfPrevious)
            break;
    }
    return false;
}

} // namespace lunvasso
