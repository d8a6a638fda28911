/*
 * Cuts and reads short pieces of text without copying them. The views returned point into the
 * caller's characters, which must outlive them.
 */
#include "runtime/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lunvasso {

std::string_view stripped(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Text that is empty or all white space ends here; the length below needs at least one other
    // character.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string_view> splitWords(std::string_view text, char separator)
{
    std::vector<std::string_view> words;
    for (std::size_t start = 0; start < text.size();) {
        // With no separator left, find gives npos, and min turns that into the end of the text.
        // "a, ,b" cut at commas gives "a" and "b".
        const auto end = std::min(text.find(separator, start), text.size());
        if (const auto word = stripped(text.substr(start, end - start)); !word.empty())
            words.push_back(word);
        start = end + 1;
    }
    return words;
}

std::optional<double> parseNumber(std::string_view text)
{
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Stopping early rejects "12px". The finite test is needed because from_chars also reads "inf"
    // and "nan".
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace lunvasso
