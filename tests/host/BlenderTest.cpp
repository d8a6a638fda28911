/*
 * Checks that the blender gives each pixel the same result wherever it falls in a row, for every
 * colour case, and that it writes nothing outside the row. The reference is the same pixel laid by
 * one full group of lanes; a few fixed values then pin down the plain blend itself.
 */
#include "host/graphics/pixels/Blender.h"

#include "ColourCases.h"

#include <gmock/gmock.h>

#include <array>
#include <cstdint>
#include <vector>

namespace lunvasso {
namespace {

/// Premultiplied pixels of many opacities, some of them clear or opaque.
Pixel pixelNumber(int index)
{
    const std::uint32_t alpha = index % 7 == 0   ? 0
                                : index % 7 == 1 ? 255
                                                 : static_cast<std::uint32_t>(index * 37 % 256);
    // Scaling by alpha keeps each channel at or below the opacity, as premultiplied pixels need.
    // Index 2 has alpha 74, and its red is 117 * 74 / 255 = 33.
    const auto channel = [&](int seed) { return (index * seed + 11) % 256 * alpha / 255; };
    return alpha << 24 | channel(53) << 16 | channel(97) << 8 | channel(29);
}

/// One pixel laid on its own, by a whole group of lanes.
Pixel laidAlone(const Blender& blender, Pixel top, Pixel bottom)
{
    std::array<Pixel, lanes::size> source;
    std::array<Pixel, lanes::size> target;
    source.fill(top);
    target.fill(bottom);
    blender.lay(target.data(), source.data(), lanes::size);
    return target[0];
}

TEST(BlenderTest, ARowOfAnyLengthIsLaidPixelByPixelAndNoFurther)
{
    constexpr int guard = 3;
    constexpr Pixel untouched = 0x12345678;
    for (const auto& [name, color] : colourCases) {
        const Blender blender(color);
        // From an empty row to three groups and one pixel, so that every possible remainder
        // occurs, with and without whole groups before it.
        for (int count = 0; count <= 3 * lanes::size + 1; ++count) {
            std::vector<Pixel> source(count);
            std::vector<Pixel> row(count + 2 * guard, untouched);
            for (int index = 0; index < count; ++index) {
                // Adding the count shifts the pattern, so clear and opaque pixels fall on
                // different lanes from row to row.
                source[index] = pixelNumber(index + count);
                row[guard + index] = pixelNumber(3 * index + 1);
            }
            blender.lay(row.data() + guard, source.data(), count);
            for (int index = 0; index < count; ++index)
                ASSERT_EQ(row[guard + index],
                          laidAlone(blender, source[index], pixelNumber(3 * index + 1)))
                    << name << ": pixel " << index << " of " << count;
            for (int index = 0; index < guard; ++index) {
                ASSERT_EQ(row[index], untouched) << name << ", " << count;
                ASSERT_EQ(row[guard + count + index], untouched) << name << ", " << count;
            }
        }
    }
}

TEST(BlenderTest, APlainPixelGoesOverTheOneBelowByItsOpacity)
{
    const Blender plain;
    // Alpha 128 lets 127 of the white through: 0x40 + 127 = 0xBF, 0x20 + 127 = 0x9F, 0x10 + 127 =
    // 0x8F.
    EXPECT_EQ(laidAlone(plain, 0x80402010, 0xFFFFFFFF), 0xFFBF9F8F);
    EXPECT_EQ(laidAlone(plain, 0, 0xFF336699), 0xFF336699);
    EXPECT_EQ(laidAlone(plain, 0xFF102030, 0xFF336699), 0xFF102030);
}

} // namespace
} // namespace lunvasso
