#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace lunvasso {

/// The decimal number that the whole text spells, if it lies from `min` to `max`.
template <class Number>
std::optional<Number> numberInRange(std::string_view text, Number min, Number max)
{
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error == std::errc() && stop == end && number >= min && number <= max)
        return number;
    return std::nullopt;
}

} // namespace lunvasso
