#pragma once

#include "runtime/display/TextField.h"

#include <deque>

namespace lunvasso {

/// A typewriter over a text field: a character a step, lines broken by measuring, the top line
/// dropped when the field is full, and registered words in a colour and size of their own. The text
/// must hold no markup characters.
class TextWrite {
public:
    enum Progress { NOT_STARTED = 0, WRITING = 1, FINISHED = 2 };

    /// The field must outlive the typewriter.
    explicit TextWrite(TextField& field);

    bool isStart() const { return started_; }
    /// Empties the field and stops; the registered words and the speed stay.
    void clearText();
    void clearColor() { words_.clear(); }
    /// Applies to text that is added later. A word keeps its first registration, and where two
    /// overlap the shorter one wins. Size 0 is the field's own.
    void setColor(std::string_view word, std::string_view color, int size = 0);
    void addText(std::string_view text, bool newParagraph = true);
    void writeStart();
    void setWriteSpeed(int stepsPerCharacter) { speed_ = std::max(stepsPerCharacter, 1); }
    /// One step. The step after the last character answers FINISHED and stops the typewriter.
    Progress writeLoop();
    /// Writes all that is left at once.
    void textAllWrite();

private:
    struct Word {
        std::string text;
        std::string color;
        int size = 0;
    };

    int measureLineLimit();
    std::vector<const Word*> wordsCovering(std::string_view text) const;
    bool writeNext();
    void beginLine();
    bool fits(const std::string& line);
    void redraw();

    TextField& target_;
    TextField duumyTextField; ///< Never shown: all measuring is done on it.
    std::string openingMarkup_;
    std::string closingMarkup_;
    std::size_t lineLimit_ = 1;

    std::vector<Word> words_;
    std::vector<std::string> queue_; ///< The markup of each character; empty for a line break.
    std::size_t next_ = 0;
    std::deque<std::string> lines_;
    bool lineEnded_ = true;

    int speed_ = 1;
    int waitCnt_ = 0;
    int waitLimit_ = 0;
    bool started_ = false;
};

} // namespace lunvasso
