/*
 * Keeps the text, its box and its format in one shared, constant TextBlock. A setter never edits
 * that block: it builds a new one from the old values and its change, and setPicture() swaps it
 * in.
 */
#include "runtime/display/TextField.h"

#include "runtime/Runtime.h"
#include "runtime/display/Html.h"
#include "runtime/machine/Graphics.h"

namespace lunvasso {

TextField::TextField(const Rect& box, const TextFormat& format, std::string_view text)
    : Artwork(std::make_shared<const TextBlock>(box, format, plainRuns(text, format)))
{
}

void TextField::setWordWrap(bool wrap)
{
    TextFormat changed = format();
    changed.wrap = wrap;
    change(changed, block().runs);
}

void TextField::setTextColor(Color color)
{
    // The runs are compared too because, after setHtmlText(), the format may have this colour
    // already while single runs have another.
    if (color == format().color && block().runs == plainRuns(text(), format()))
        return;
    TextFormat changed = format();
    changed.color = color;
    auto runs = block().runs;
    for (TextRun& run : runs)
        run.color = color;
    change(changed, std::move(runs));
}

std::string TextField::text() const
{
    std::string all;
    for (const TextRun& run : block().runs)
        all += run.text;
    return all;
}

void TextField::setText(std::string_view text)
{
    setRuns(plainRuns(text, format()));
}

std::string TextField::htmlText() const
{
    return writeHtml(block().runs, format());
}

void TextField::setHtmlText(std::string_view html)
{
    setRuns(readHtml(html, format()));
}

Size TextField::textSize() const
{
    return machine().graphics.measure(block());
}

void TextField::setRuns(std::vector<TextRun> runs)
{
    // Displays set their texts on every frame; an unchanged one keeps its picture, and its pixels.
    if (runs != block().runs)
        change(format(), std::move(runs));
}

void TextField::change(const TextFormat& format, std::vector<TextRun> runs)
{
    // The arguments may refer into the present block, as format() does in setRuns(), so the new
    // block must be complete before setPicture() replaces the old one.
    setPicture(std::make_shared<const TextBlock>(box(), format, std::move(runs)));
}

} // namespace lunvasso
