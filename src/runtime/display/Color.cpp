/*
 * Reads and writes colours as text, and builds, joins and applies colour transforms. Channels are
 * handled in the order red, green, blue. Results are rounded and clamped only in map(), so joined
 * transforms keep their fractions and may pass through values outside 0 to 255.
 */
#include "runtime/display/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lunvasso {

namespace {

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr std::size_t colorTextLength = 7;

float channelOf(Color color, std::size_t channel)
{
    // Channel 0 shifts by 16, 1 by 8 and 2 by 0: channel 1 of 0x336699 is 0x66, or 102.
    return static_cast<float>((color >> (16 - 8 * channel)) & 0xFF);
}

} // namespace

std::optional<Color> parseColor(std::string_view text)
{
    if (text.size() != colorTextLength || text.front() != '#')
        return std::nullopt;
    Color color = 0;
    const char* const end = text.data() + text.size();
    // Any character that is not a hexadecimal digit stops the reading before the end. Six digits
    // cannot overflow the 32 bits.
    if (std::from_chars(text.data() + 1, end, color, 16).ptr != end)
        return std::nullopt;
    return color;
}

std::string formatColor(Color color)
{
    std::array<char, colorTextLength + 1> text{};
    // The mask keeps the number to six digits, which with the # and the closing zero fill the
    // buffer exactly.
    std::snprintf(text.data(), text.size(), "#%06X", color & white);
    return text.data();
}

ColorTransform ColorTransform::tint(Color color, double amount)
{
    const auto share = static_cast<float>(amount);
    ColorTransform mix;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        mix.multiplier[channel] = 1 - share;
        // Half of white gives multiplier 0.5 and offset 127.5, so a channel of 100 becomes 177.5,
        // which map() rounds to 178.
        mix.offset[channel] = share * channelOf(color, channel);
    }
    return mix;
}

ColorTransform ColorTransform::lightness(double amount)
{
    // -0.25 mixes in a quarter of black, taking a channel of 200 to 150.
    return tint(amount < 0 ? black : white, std::abs(amount));
}

bool ColorTransform::tints() const
{
    constexpr ColorTransform identity;
    // Alpha is left out on purpose of the comparison: a transform that only fades does not tint.
    return multiplier != identity.multiplier || offset != identity.offset;
}

Color ColorTransform::map(Color color) const
{
    Color mapped = 0;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const float value = channelOf(color, channel) * multiplier[channel] + offset[channel];
        mapped = mapped << 8 | static_cast<Color>(std::lround(std::clamp(value, 0.0F, 255.0F)));
    }
    return mapped;
}

ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner)
{
    ColorTransform both;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const float multiplier = outer.multiplier[channel];
        both.multiplier[channel] = multiplier * inner.multiplier[channel];
        // The outer multiplier also scales the inner offset. Inner 0.5 and 100 under outer 0.5 and
        // 10 join to 0.25 and 60: 200 becomes 110, as it does in two steps.
        both.offset[channel] = multiplier * inner.offset[channel] + outer.offset[channel];
    }
    both.alpha = outer.alpha * inner.alpha;
    return both;
}

} // namespace lunvasso
