#pragma once

#include <cstdint>
#include <vector>

namespace lunvasso {

class Package;

/// The picture by which the desktop shows the window.
struct Icon {
    static constexpr int side = 128;

    /// 0xAARRGGBB, row by row; the colours are not multiplied by the alpha.
    std::vector<std::uint32_t> pixels;
};

/// Draws the square around the origin of the package's art/icon.svg. Throws if it is missing or
/// malformed.
Icon drawIcon(const Package& package);

} // namespace lunvasso
