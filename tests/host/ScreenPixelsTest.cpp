/*
 * Asks one ScreenPixels for views of different sizes and checks that the same size gives back the
 * same memory with its contents, while a new size gives cleared pixels with a matching stride.
 */
#include "host/graphics/ScreenPixels.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <span>

namespace lunvasso {
namespace {

// Spans stride times height, so padding at the ends of rows would be checked as well; the cast
// makes the product a size_t.
std::span<std::uint32_t> all(const PixelView& view)
{
    return {view.pixels, static_cast<std::size_t>(view.stride) * view.height};
}

TEST(ScreenPixelsTest, KeepsAScreenWhileItsSizeStaysAndBeginsAnotherBlack)
{
    ScreenPixels screen;
    const PixelView first = screen.view(641, 1121);
    EXPECT_EQ(first.width, 641);
    EXPECT_EQ(first.height, 1121);
    EXPECT_EQ(first.stride, 641);
    // Large pages can only map it from a boundary of one.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first.pixels) % (std::size_t{2} << 20), 0U);
    EXPECT_TRUE(std::ranges::all_of(all(first), [](std::uint32_t pixel) { return pixel == 0; }));

    std::ranges::fill(all(first), 0xFF336699);
    const PixelView again = screen.view(641, 1121);
    EXPECT_EQ(again.pixels, first.pixels);
    EXPECT_EQ(all(again).back(), 0xFF336699);

    const PixelView other = screen.view(1080, 1920);
    EXPECT_EQ(other.stride, 1080);
    EXPECT_TRUE(std::ranges::all_of(all(other), [](std::uint32_t pixel) { return pixel == 0; }));
}

} // namespace
} // namespace lunvasso
