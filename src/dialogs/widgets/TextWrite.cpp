/*
 * Turns text into a queue with one piece of markup per character, then moves the pieces step by
 * step into lines_ and redraws the target field from those lines. Words must be registered before
 * the text they colour is added, since addText settles the look of each character. Steps do
 * nothing until writeStart. Widths and heights are measured on a second field with the same box
 * and format, so the visible one never shows a trial.
 */
#include "dialogs/widgets/TextWrite.h"

#include "shell/MyFuncs.h"
#include "shell/MyUtil.h"

namespace lunvasso {

namespace {

constexpr std::string_view sampleCharacter = "あ";
constexpr std::string_view breakCharacter = "Θ";
/// A line may be as wide as the field less this.
constexpr double widthMargin = 3;

bool continuesCharacter(char byte)
{
    // In UTF-8 each byte after a character's first has the form 10xxxxxx: あ is E3 81 82, and only
    // E3 starts a character.
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

std::size_t characterCount(std::string_view text)
{
    return text.size() - std::ranges::count_if(text, continuesCharacter);
}

std::string withBreakCharacters(std::string text)
{
    // The pair must be replaced first, or "\r\n" would become two breaks.
    for (const std::string_view lineEnd : {"\r\n", "\r", "\n"})
        text = MyFuncs::replaceAll(text, lineEnd, breakCharacter);
    return text;
}

std::string inFont(const std::string& character, const std::string& color, int size)
{
    // Without a colour there is no tag at all, and a size is then ignored too.
    if (color.empty())
        return character;
    const std::string sizeAttribute = size > 0 ? " SIZE=\"" + std::to_string(size) + '"' : "";
    return "<FONT COLOR=\"" + color + '"' + sizeAttribute + '>' + character + "</FONT>";
}

} // namespace

TextWrite::TextWrite(TextField& field) : target_(field), duumyTextField(field.box(), field.format())
{
    target_.setWordWrap(false);
    duumyTextField.setWordWrap(false);

    duumyTextField.setText(sampleCharacter);
    const std::string markup = duumyTextField.htmlText();
    const std::size_t place = markup.find(sampleCharacter);
    // What stands around the sample in the field's own HTML is kept, to be put around every text
    // that is measured or drawn.
    openingMarkup_ = markup.substr(0, place);
    closingMarkup_ = markup.substr(place + sampleCharacter.size());
    lineLimit_ = measureLineLimit();
}

int TextWrite::measureLineLimit()
{
    // No field holds more lines than it is units high, whatever the font reports.
    const double height = target_.box().height;
    std::string sample(sampleCharacter);
    // Each pass tries one line more than limit. If three lines fit and four do not, the loop
    // breaks with limit at 3.
    int limit = 1;
    for (; limit < height; ++limit) {
        duumyTextField.setText(sample.append("\r").append(sampleCharacter));
        if (duumyTextField.textSize().height > height)
            break;
    }
    return limit;
}

void TextWrite::clearText()
{
    target_.setText({});
    queue_.clear();
    next_ = 0;
    lines_.clear();
    // Makes the next character open a line; lines_ is empty now and has no last line to add to.
    lineEnded_ = true;
    started_ = false;
}

void TextWrite::setColor(std::string_view word, std::string_view color, int size)
{
    if (!word.empty() && std::ranges::find(words_, word, &Word::text) == words_.end())
        words_.push_back({std::string(word), std::string(color), size});
}

void TextWrite::addText(std::string_view text, bool newParagraph)
{
    // Written pieces stay in the queue, so a text added after others have been written still
    // starts on a new line.
    if (newParagraph && !queue_.empty())
        queue_.emplace_back();

    const std::string plain = withBreakCharacters(MyUtil::trim(text));
    const std::vector<const Word*> covering = wordsCovering(plain);
    for (std::size_t start = 0, end = 0; start < plain.size(); start = end) {
        for (++end; end < plain.size() && continuesCharacter(plain[end]);)
            ++end;
        const std::string character = plain.substr(start, end - start);
        // The word covering the first byte decides for the whole character.
        const Word* word = covering[start];
        if (character == breakCharacter)
            queue_.emplace_back();
        else
            queue_.push_back(word ? inFont(character, word->color, word->size) : character);
    }
}

/// For each byte of the text, the registered word that decides its look; null for none.
std::vector<const TextWrite::Word*> TextWrite::wordsCovering(std::string_view text) const
{
    std::vector<const Word*> covering(text.size());
    for (const Word& word : words_) {
        const std::size_t length = characterCount(word.text);
        for (auto at = text.find(word.text); at != std::string_view::npos;
             at = text.find(word.text, at + 1)) {
            for (std::size_t byte = at; byte < at + word.text.size(); ++byte) {
                // With "panda" and "pan" registered, the text "panda" shows "pan" in the look of
                // "pan" and "da" in that of "panda". Of two words equally long, the earlier
                // registered one stays.
                if (!covering[byte] || length < characterCount(covering[byte]->text))
                    covering[byte] = &word;
            }
        }
    }
    return covering;
}

void TextWrite::writeStart()
{
    if (started_)
        return;
    // With the count already at the limit, the first step writes without waiting.
    waitLimit_ = speed_;
    waitCnt_ = speed_;
    started_ = true;
}

TextWrite::Progress TextWrite::writeLoop()
{
    if (!started_)
        return NOT_STARTED;
    // Also keeps writeNext from reading past the end of the queue.
    if (next_ == queue_.size()) {
        started_ = false;
        return FINISHED;
    }
    // A character that overflows its line gets a second turn within the same step.
    while (++waitCnt_ >= waitLimit_) {
        waitCnt_ = 0;
        if (writeNext())
            break;
    }
    return WRITING;
}

void TextWrite::textAllWrite()
{
    // The last turn takes the FINISHED answer, so a later writeLoop reports NOT_STARTED.
    while (started_)
        writeLoop();
}

/// False when the character does not fit; the line is then ended and the character stays next.
bool TextWrite::writeNext()
{
    const std::string& character = queue_[next_];
    if (character.empty()) {
        // A break only marks the line as ended. Several in a row therefore leave no empty line,
        // and the zero limit lets the next step write at once.
        lineEnded_ = true;
        waitLimit_ = 0;
        ++next_;
        return true;
    }
    // The first character of a line is not measured: no other line would hold it either.
    if (lineEnded_) {
        beginLine();
    } else if (!fits(lines_.back() + character)) {
        lineEnded_ = true;
        return false;
    }
    lines_.back() += character;
    redraw();
    waitLimit_ = speed_;
    ++next_;
    return true;
}

void TextWrite::beginLine()
{
    // Makes room first, so that the lines never exceed what the field can hold.
    if (lines_.size() == lineLimit_)
        lines_.pop_front();
    lines_.emplace_back();
    lineEnded_ = false;
}

bool TextWrite::fits(const std::string& line)
{
    // Measured with its markup, because registered words may have a size of their own. In a field
    // 200 wide a line may reach 197.
    duumyTextField.setHtmlText(openingMarkup_ + line + closingMarkup_);
    return duumyTextField.textSize().width <= target_.box().width - widthMargin;
}

void TextWrite::redraw()
{
    std::string html = openingMarkup_;
    // Compares addresses, not contents, so a line that repeats the first one's text still gets its
    // break.
    for (const std::string& line : lines_)
        html.append(&line == &lines_.front() ? "" : "\r").append(line);
    target_.setHtmlText(html + closingMarkup_);
}

} // namespace lunvasso
