/*
 * Turns plain text or simple HTML into runs of one colour and size, and writes runs back as HTML.
 * The reader eats the text from the front: a tag goes to obey(), which changes the stack of fonts
 * or breaks the line, and anything else goes to append(), which adds it in the font on top of the
 * stack. Both readers turn line ends into CR.
 */
#include "runtime/display/Html.h"

#include "runtime/Text.h"

#include <algorithm>
#include <sstream>

namespace lunvasso {

namespace {

struct Entity {
    std::string_view name;
    char character;
};
// Used in both directions. Other entities are not known and come through as plain characters.
constexpr std::array<Entity, 4> entities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}}};

/// Takes the next byte off a text; a line end of any kind comes out as CR.
char takeByte(std::string_view& text)
{
    const char byte = text.front();
    text.remove_prefix(text.starts_with("\r\n") ? 2 : 1);
    return byte == '\n' ? '\r' : byte;
}

char takeCharacter(std::string_view& html)
{
    // The character that comes out is not read again, so escaped text is decoded just once.
    for (const Entity& entity : entities) {
        if (html.starts_with(entity.name)) {
            html.remove_prefix(entity.name.size());
            return entity.character;
        }
    }
    return takeByte(html);
}

/// Takes a tag off the text, and gives what stood between its brackets, in lower case.
std::string takeTag(std::string_view& html)
{
    // A tag that is never closed takes the rest of the text with it.
    const auto end = std::min(html.find('>'), html.size());
    std::string tag(html.substr(1, end - 1));
    html.remove_prefix(std::min(end + 1, html.size()));
    for (char& letter : tag)
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    return tag;
}

std::string_view attributeOf(std::string_view tag, std::string_view nameAndEquals)
{
    // In the tag font size="12" color="#ff0000", asking for size= skips the opening quote and
    // stops at the next quote or space, which gives 12. The result is a view into the tag.
    const auto name = tag.find(nameAndEquals);
    const auto start = name == std::string_view::npos
                           ? name
                           : tag.find_first_not_of("\"'", name + nameAndEquals.size());
    if (start == std::string_view::npos)
        return {};
    return tag.substr(start, tag.find_first_of("\"' ", start) - start);
}

class HtmlReader {
public:
    // The bottom entry is the field's own format. It is never popped, so fonts_.back() can be used
    // at any time.
    explicit HtmlReader(const TextFormat& format) : fonts_{{"", format.color, format.size}} {}

    std::vector<TextRun> read(std::string_view html)
    {
        while (!html.empty()) {
            if (html.front() == '<')
                obey(takeTag(html));
            else
                append(takeCharacter(html));
        }
        return std::move(runs_);
    }

private:
    void obey(std::string_view tag)
    {
        // Searching from the second character keeps the slash that begins "/font" but cuts off the
        // one that ends "br/".
        const auto name = tag.substr(0, tag.find_first_of(" /", 1));
        if (name == "font") {
            const TextRun& outer = fonts_.back();
            // An attribute that is missing or cannot be parsed is inherited from the element
            // around it.
            fonts_.push_back({"", parseColor(attributeOf(tag, "color=")).value_or(outer.color),
                              parseNumber(attributeOf(tag, "size=")).value_or(outer.size)});
        } else if (name == "/font" && fonts_.size() > 1) {
            fonts_.pop_back();
        } else if (name == "br" || (name == "p" && !runs_.empty())) {
            // A paragraph breaks the line before itself, except while nothing has been read: two P
            // elements holding a and b give a, CR, b.
            append('\r');
        }
    }

    void append(char byte)
    {
        const TextRun& font = fonts_.back();
        // Runs follow changes of look, not tags: a FONT element that changes nothing continues the
        // last run, and an empty one leaves no run.
        if (runs_.empty() || runs_.back().color != font.color || runs_.back().size != font.size)
            runs_.push_back(font);
        runs_.back().text += byte;
    }

    std::vector<TextRun> fonts_; ///< The open FONT elements, over the field's own format.
    std::vector<TextRun> runs_;
};

void writeEscaped(std::ostream& html, std::string_view text)
{
    for (const char byte : text) {
        const auto* entity = std::find_if(entities.begin(), entities.end(),
                                          [&](const Entity& one) { return one.character == byte; });
        if (entity == entities.end())
            html << byte;
        else
            html << entity->name;
    }
}

} // namespace

std::vector<TextRun> plainRuns(std::string_view text, const TextFormat& format)
{
    if (text.empty())
        return {};
    TextRun run{"", format.color, format.size};
    while (!text.empty())
        run.text += takeByte(text);
    return {std::move(run)};
}

std::vector<TextRun> readHtml(std::string_view html, const TextFormat& format)
{
    return HtmlReader(format).read(html);
}

std::string writeHtml(const std::vector<TextRun>& runs, const TextFormat& format)
{
    // Must stay in the order of Align, whose value is the index.
    constexpr std::array alignments{"LEFT", "CENTER", "RIGHT"};
    std::ostringstream html;
    html << "<P ALIGN=\"" << alignments.at(static_cast<std::size_t>(format.align)) << "\">";
    // Line breaks stay in the runs as CR, which readHtml() takes back unchanged, so one P holds
    // all the text.
    for (const TextRun& run : runs) {
        html << "<FONT SIZE=\"" << run.size << "\" COLOR=\"" << formatColor(run.color) << "\">";
        writeEscaped(html, run.text);
        html << "</FONT>";
    }
    html << "</P>";
    return html.str();
}

} // namespace lunvasso
