#pragma once

#include "runtime/display/Artwork.h"

namespace lunvasso {

/// Text in a box of fixed size. Lines are separated by CR; LF and CR LF are read as CR.
class TextField : public Artwork {
public:
    TextField(const Rect& box, const TextFormat& format, std::string_view text = {});
    explicit TextField(std::shared_ptr<const TextBlock> text) : Artwork(std::move(text)) {}

    std::string_view className() const override { return "TextField"; }

    const Rect& box() const { return block().bounds(); }
    const TextFormat& format() const { return block().format; }
    void setWordWrap(bool wrap);
    /// Recolours all present text, and becomes the colour of later text.
    void setTextColor(Color color);

    std::string text() const;
    void setText(std::string_view text);
    /// The text as a P element around one FONT element, with SIZE and COLOR, for each run.
    std::string htmlText() const;
    /// Understands FONT with COLOR and SIZE, BR, P and the entities lt, gt, amp and quot. Other
    /// tags are dropped.
    void setHtmlText(std::string_view html);

    /// The size of the text as written, which may exceed the box.
    Size textSize() const;

private:
    const TextBlock& block() const { return static_cast<const TextBlock&>(*picture()); }
    void setRuns(std::vector<TextRun> runs);
    void change(const TextFormat& format, std::vector<TextRun> runs);
};

} // namespace lunvasso
