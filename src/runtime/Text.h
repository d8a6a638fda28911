#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace lunvasso {

/// Without the white space at either end.
std::string_view stripped(std::string_view text);
/// The pieces between separators, stripped; empty ones are dropped.
std::vector<std::string_view> splitWords(std::string_view text, char separator);
/// None unless all of the text is one decimal number.
std::optional<double> parseNumber(std::string_view text);

} // namespace lunvasso
