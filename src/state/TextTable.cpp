/*
 * Cuts a text into lines at construction, and into cells when list, rows or rowsWithGaps is
 * called. Each Row owns its cells but points back to its table, whose fail puts the path before
 * the row's message. Numbers are parsed only when asked for, integer going through number and
 * number through signedNumber, so a bad cell throws when it is read and not when the table is
 * built.
 */
#include "state/TextTable.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "state/Elements.h"

#include <stdexcept>

namespace lunvasso {

namespace {

std::vector<std::string> split(std::string_view text, char separator)
{
    // Starting with one piece means that an empty text gives one empty piece; "a,,b" cut at commas
    // gives "a", "" and "b".
    std::vector<std::string> pieces(1);
    for (const char character : text) {
        if (character == separator)
            pieces.emplace_back();
        else
            pieces.back() += character;
    }
    return pieces;
}

} // namespace

TextTable::Row::Row(const TextTable& table, std::size_t line, std::vector<std::string> cells)
    : table_(&table), line_(line), cells_(std::move(cells))
{
}

const std::string& TextTable::Row::text(int cell) const
{
    return rowOrEmpty(cells_, cell);
}

double TextTable::Row::signedNumber(int cell) const
{
    const auto value = parseNumber(stripped(text(cell)));
    // A NaN has to be stopped here, as the test for a negative value in number would let it
    // through.
    if (!value || !std::isfinite(*value))
        fail('"' + text(cell) + "\" is not a number");
    return *value;
}

double TextTable::Row::number(int cell) const
{
    const double value = signedNumber(cell);
    if (value < 0)
        fail(text(cell) + " is negative");
    return value;
}

int TextTable::Row::integer(int cell) const
{
    return toInt(number(cell));
}

std::vector<double> TextTable::Row::numbers() const
{
    std::vector<double> values;
    values.reserve(size());
    for (int cell = 0; std::cmp_less(cell, size()); ++cell)
        values.push_back(number(cell));
    return values;
}

void TextTable::Row::requireCells(std::size_t count) const
{
    if (size() != count)
        fail("has " + std::to_string(size()) + " cells in place of " + std::to_string(count));
}

void TextTable::Row::fail(const std::string& what) const
{
    table_->fail("line " + std::to_string(line_ + 1) + ": " + what);
}

TextTable::TextTable(std::string path, std::string_view text)
    : path_(std::move(path)), lines_(split(text, '\r'))
{
    // "A", CR, "B", CR is cut into "A", "B" and "", and the last goes. Only one is dropped, so a
    // second CR at the end leaves an empty line.
    if (lines_.back().empty())
        lines_.pop_back();
}

std::vector<TextTable::Row> TextTable::list() const
{
    std::vector<Row> found;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (!lines_[line].empty())
            found.emplace_back(*this, line, std::vector{lines_[line]});
    }
    if (found.empty())
        fail("is empty");
    return found;
}

std::vector<TextTable::Row> TextTable::rows(char separator) const
{
    std::vector<Row> found;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        if (lines_[line].empty())
            continue;
        auto cells = split(lines_[line], separator);
        // The cells after a gap move left: with commas, "a,,b" has "b" as cell 1.
        std::erase(cells, "");
        found.emplace_back(*this, line, std::move(cells));
        // Holds only while no line has been skipped. For the lines "a", "", "b" the third makes
        // row 2 in place of 3, and throws; empty lines at the end have no row after them and pass.
        if (found.size() != line + 1)
            found.back().fail("follows an empty line");
    }
    if (found.empty())
        fail("is empty");
    return found;
}

std::vector<TextTable::Row> TextTable::rowsWithGaps(char separator) const
{
    std::vector<Row> found;
    for (std::size_t line = 0; line < lines_.size(); ++line) {
        auto cells = split(lines_[line], separator);
        // split returns at least one piece, so an empty line has a front too, and is skipped like
        // a line that opens with the separator.
        if (!cells.front().empty())
            found.emplace_back(*this, line, std::move(cells));
    }
    return found;
}

void TextTable::fail(const std::string& what) const
{
    throw std::runtime_error(path_ + ": " + what);
}

} // namespace lunvasso
