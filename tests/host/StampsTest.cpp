/*
 * Checks the three steps by which a painted stamp is reused: a matrix is split into a whole pixel
 * and a quarter-pixel shift, a bounded cache keeps the rasters painted, and a raster is laid
 * clipped to the canvas.
 */
#include "host/graphics/vector/Stamps.h"
#include "host/graphics/pixels/Blender.h"

#include <gmock/gmock.h>

#include <set>

namespace lunvasso {
namespace {

TEST(StampPlaceTest, LandsOnTheNearestQuarterPixel)
{
    struct Case {
        Point at;
        PixelPoint whole;
        Point shift;
    };
    // -0.2 rounds to -0.25, which is pixel -1 plus 0.75, since the shifts run from 0 to 0.75; 2.9
    // rounds up to 3 and so moves to the next whole pixel.
    for (const auto& [at, whole, shift] :
         {Case{{10.3, -0.2}, {10, -1}, {0.25, 0.75}}, Case{{2.9, -0.1}, {3, 0}, {0, 0}},
          Case{{-3.6, 7.6}, {-4, 7}, {0.5, 0.5}},
          Case{{-0.01, 1e6 + 0.74}, {0, 1'000'000}, {0, 0.75}}}) {
        const StampPlace place = StampPlace::of({2, 0, 0, 3, at.x, at.y});
        EXPECT_EQ(place.whole.x, whole.x) << at.x;
        EXPECT_EQ(place.whole.y, whole.y) << at.y;
        EXPECT_EQ((Matrix{2, 0, 0, 3, shift.x, shift.y}), place.shifted) << at.x << ", " << at.y;
    }
    std::set<std::uint64_t> shifts;
    for (int x = 0; x < 4; ++x) {
        for (int y = 0; y < 4; ++y)
            shifts.insert(StampPlace::of(Matrix::translation({x * 0.25, y * 0.25})).shift);
    }
    EXPECT_EQ(shifts.size(), 16U);
}

TEST(StampsTest, KeepsWhatWasLastUsedWithinItsLimit)
{
    constexpr int side = 20;
    constexpr std::size_t each = side * side * sizeof(Pixel) + Stamps::bookkeepingBytes;
    // Room for two stamps; the 100 spare bytes are too few for a third, whose pixels alone need
    // 400 times sizeof(Pixel).
    Stamps stamps(2 * each + 100);
    int paintings = 0;
    const auto get = [&](std::uint64_t name, std::shared_ptr<const void> holds = nullptr) {
        return &stamps.get(
            {name},
            [&] {
                ++paintings;
                return Raster({0, 0, side, side});
            },
            std::move(holds));
    };
    auto held = std::make_shared<int>(0);
    const std::weak_ptr<int> watch = held;
    const Raster* first = get(1);
    get(2, std::move(held));
    // This use makes 2 the oldest, so that 3 pushes out 2 and not 1.
    EXPECT_EQ(get(1), first);
    EXPECT_EQ(paintings, 2);
    EXPECT_EQ(stamps.bytes(), 2 * each);

    get(3);
    EXPECT_EQ(stamps.count(), 2U);
    EXPECT_EQ(stamps.bytes(), 2 * each);
    EXPECT_TRUE(watch.expired()) << "what a stamp holds goes with it";
    EXPECT_EQ(get(1), first);
    EXPECT_EQ(paintings, 3);
    get(2);
    EXPECT_EQ(paintings, 4);

    // One larger than the limit stays until the next.
    stamps.get({4}, [] { return Raster({0, 0, 100, 100}); });
    EXPECT_EQ(stamps.count(), 1U);
    // The painter would give an empty raster, so a width of 100 shows that it was not called.
    EXPECT_EQ(stamps.get({4}, [] { return Raster({}); }).area().width(), 100);

    // Empty ones count too.
    for (std::uint64_t name = 10; name < 100; ++name)
        stamps.get({name}, [] { return Raster({}); });
    EXPECT_LE(stamps.count(), (2 * each + 100) / Stamps::bookkeepingBytes);
}

TEST(StampsTest, IsLaidWhereItMeetsTheCanvas)
{
    Raster stamp({-1, -1, 2, 2});
    Canvas pixels = stamp.canvas();
    std::fill_n(pixels.topLeft, 9, opaqueBlack | 0xFF0000);
    Raster target({0, 0, 4, 3});
    // At (3, 2) the stamp covers columns 2 to 4 and rows 1 to 3, of which two by two pixels meet
    // the canvas; at (-5, 0) it ends left of it.
    layStamp(target.canvas(), stamp, {3, 2}, Blender());
    layStamp(target.canvas(), stamp, {-5, 0}, Blender());
    std::vector<Pixel> red;
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 4; ++x)
            red.push_back(target.row(y)[x] != 0);
    }
    EXPECT_THAT(red, testing::ElementsAre(0, 0, 0, 0, //
                                          0, 0, 1, 1, //
                                          0, 0, 1, 1));
}

} // namespace
} // namespace lunvasso
