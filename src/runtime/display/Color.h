#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lunvasso {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// Reads "#rrggbb".
std::optional<Color> parseColor(std::string_view text);
/// Writes "#RRGGBB".
std::string formatColor(Color color);

/// Maps red, green and blue (0 to 255) each to channel x multiplier + offset, and multiplies the
/// opacity by alpha.
struct ColorTransform {
    std::array<float, 3> multiplier{1, 1, 1};
    std::array<float, 3> offset{0, 0, 0};
    double alpha = 1;

    /// Mixes in a share (0 to 1) of a colour.
    static ColorTransform tint(Color color, double amount);
    /// From -1, black, through 0, unchanged, to 1, white.
    static ColorTransform lightness(double amount);

    /// Whether red, green or blue change.
    bool tints() const;
    Color map(Color color) const;

    /// Applies `inner` first, then `outer`.
    friend ColorTransform operator*(const ColorTransform& outer, const ColorTransform& inner);
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace lunvasso
