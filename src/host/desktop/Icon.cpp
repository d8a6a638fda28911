/*
 * Paints the package's icon drawing into a square raster and divides the alpha out of its pixels,
 * as the window's icon needs them.
 */
#include "host/desktop/Icon.h"

#include "host/graphics/svg/DrawingLoader.h"
#include "host/graphics/vector/Painter.h"

namespace lunvasso {
namespace {

constexpr auto iconFile = "art/icon.svg";

std::uint32_t withoutPremultipliedAlpha(std::uint32_t pixel)
{
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 0)
        return 0;
    const auto channel = [&](int shift) {
        // At alpha 128, a stored 64 becomes 64 * 255 / 128 = 127. A channel above the alpha would
        // spill into its neighbour.
        return ((pixel >> shift & 0xFF) * 255 / alpha) << shift;
    };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

} // namespace

Icon drawIcon(const Package& package)
{
    constexpr int half = Icon::side / 2;
    const Raster raster = paintPicture(*DrawingLoader(package).load(iconFile, "", ""), {},
                                       {-half, -half, half, half});
    // Rows are numbered from the area's top, -64, and are copied as one unbroken run.
    Icon icon{{raster.row(-half), raster.row(-half) + raster.area().pixelCount()}};
    for (std::uint32_t& pixel : icon.pixels)
        pixel = withoutPremultipliedAlpha(pixel);
    return icon;
}

} // namespace lunvasso
