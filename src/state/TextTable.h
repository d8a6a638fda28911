#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lunvasso {

/// The text of one master file or table, cut into lines and cells. Whatever is wrong with it is
/// thrown as a std::runtime_error that names the file, and the line if there is one.
class TextTable {
public:
    /// The cells of one line. It must not outlive its table.
    class Row {
    public:
        Row(const TextTable& table, std::size_t line, std::vector<std::string> cells);

        std::size_t size() const { return cells_.size(); }
        /// Empty for a cell that the line lacks.
        const std::string& text(int cell) const;
        double signedNumber(int cell) const;
        /// Refuses a negative one.
        double number(int cell) const;
        int integer(int cell) const;
        std::vector<double> numbers() const;

        void requireCells(std::size_t count) const;
        [[noreturn]] void fail(const std::string& what) const;

    private:
        const TextTable* table_;
        std::size_t line_;
        std::vector<std::string> cells_;
    };

    /// CR ends a line of `text`; the last line may go without.
    TextTable(std::string path, std::string_view text);

    const std::string& path() const { return path_; }
    /// Empty ones included.
    const std::vector<std::string>& lines() const { return lines_; }
    /// Each line that is not empty, whole, as a row of one cell. There must be one.
    std::vector<Row> list() const;
    /// A row for each line, without its empty cells. There must be one, and as rows are known by
    /// their line, no empty line before the last.
    std::vector<Row> rows(char separator) const;
    /// A row for each line whose first cell is not empty, with its empty cells in their places.
    std::vector<Row> rowsWithGaps(char separator) const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    std::string path_;
    std::vector<std::string> lines_;
};

} // namespace lunvasso
