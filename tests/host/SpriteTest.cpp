/*
 * Draws a sprite packed from a raster and compares the screen, pixel for pixel, with the same
 * raster laid one pixel at a time by the same blender. Both start from equal backgrounds and leave
 * out the same hidden columns, so that differences point to how the sprite packs or skips its
 * stretches.
 */
#include "host/graphics/pixels/Sprite.h"
#include "host/graphics/pixels/Blender.h"

#include "ColourCases.h"

#include <gmock/gmock.h>

#include <array>

namespace lunvasso {
namespace {

// Right and bottom are exclusive: 240 columns by 12 rows. The negative corner makes code that
// forgets to subtract left or top go wrong.
constexpr PixelRect area{-7, -3, 233, 9};

/// Rows that mix every kind of stretch that a sprite packs apart: clear ones, long and short ones
/// of one colour, opaque or not, and pixels that change from one to the next.
Raster mixedRaster()
{
    Raster raster(area);
    const Canvas canvas = raster.canvas();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            const int column = x - area.left;
            // Bands are 37 pixels wide and begin 5 columns further left on each row down. The
            // smallest sum, -15 at the top left, truncates to band 0, so the index is not
            // negative.
            const auto band = static_cast<std::size_t>((column + 5 * y) / 37 % 6);
            const auto varying = static_cast<Pixel>(column * 7919 + y * 104729);
            const Pixel alpha = 40 + column % 200;
            const std::array<Pixel, 6> bands{0,
                                             0xFF3A7D44,
                                             opaqueBlack | (varying & 0xFFFFFF),
                                             0x80402010,
                                             alpha << 24 | (varying & 0x3F3F3F) * alpha / 255,
                                             y % 2 ? opaqueBlack : 0x20101010};
            *canvas.at(x, y) = bands.at(band);
        }
    }
    return raster;
}

/// Opaque, and different everywhere.
std::vector<Pixel> background()
{
    std::vector<Pixel> screen(area.pixelCount());
    for (std::size_t index = 0; index < screen.size(); ++index)
        screen[index] = opaqueBlack | static_cast<Pixel>(index * 2654435761U >> 8);
    return screen;
}

/// What laying the raster over the background pixel by pixel gives, but for the columns hidden.
std::vector<Pixel> laidByHand(const Raster& raster, const Blender& blender, int hiddenFrom,
                              int hiddenTo)
{
    std::vector<Pixel> screen = background();
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (x >= hiddenFrom && x < hiddenTo)
                continue;
            // The screen starts at the area's corner: pixel (0, 0) is at index 3 * 240 + 7 = 727.
            Pixel* target = &screen[std::size_t(y - area.top) * area.width() + (x - area.left)];
            blender.lay(target, raster.row(y) + (x - area.left), 1);
        }
    }
    return screen;
}

TEST(SpriteTest, LaysEveryPixelAsTheRasterWouldAndKeepsLessOfOneColour)
{
    const Raster raster = mixedRaster();
    const Sprite sprite(raster);
    EXPECT_LT(sprite.bytes(), raster.bytes() * 3 / 4);

    for (const auto& [name, color] : colourCases) {
        const Blender blender(color);
        // The range is half open, so {0, 0} hides nothing and {30, 150} hides 120 of the 240
        // columns.
        for (const auto& [from, to] : {std::pair{0, 0}, std::pair{30, 150}}) {
            Cover cover;
            cover.reset(area.top, area.bottom);
            for (int y = area.top; y < area.bottom; ++y)
                cover.add(1, y, {from, to});
            std::vector<Pixel> screen = background();
            sprite.draw({screen.data(), area.width(), area}, {}, blender, {&cover, 0});
            EXPECT_EQ(screen, laidByHand(raster, blender, from, to))
                << name << ", hidden from " << from << " to " << to;
        }
    }
}

} // namespace
} // namespace lunvasso
