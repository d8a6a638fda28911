/*
 * Checks the renderer from outside, by the pixels it leaves on the screen and by its counts of
 * paintings and cached bytes. Most tests render a list, often over many frames, then compare
 * colours, extents or whole screens with worked-out values or with a second, more exact painting.
 * The order of frames matters, because what was painted or cached earlier decides how a later
 * frame is drawn. Tests about caching hold or release their pictures on purpose, and tests about
 * hidden parts fill the screen with a stale colour between two renders.
 */
#include "RendererFixture.h"
#include "host/graphics/pixels/Blender.h"
#include "host/graphics/vector/Painter.h"
#include "host/graphics/vector/Stamps.h"

#include <numbers>

namespace lunvasso {
namespace {

// The first four numbers are the identity, so this moves without scaling or turning.
constexpr Matrix shift(double x, double y)
{
    return {1, 0, 0, 1, x, y};
}

// Without a fill the shape draws nothing by itself, yet it still has a geometry that can serve in
// a mask.
std::shared_ptr<const Shape> box(const Rect& bounds, std::optional<Color> fill)
{
    return std::make_shared<Shape>(bounds, ShapeStyle{.fill = fill});
}

std::shared_ptr<const Shape> oval(const Rect& bounds, std::optional<Color> fill)
{
    return std::make_shared<Shape>(bounds, ShapeStyle{.oval = true, .fill = fill});
}

DrawCommand masked(DrawList mask, DrawList content)
{
    return {std::make_shared<Masked>(std::move(mask), std::move(content))};
}

/// Pieces that painting lays from stamps land up to an eighth of a pixel from their places, which
/// shows only at a few edges. So slight a turn paints every piece exactly where it is.
void expectLaidInPlace(const Picture& picture, const PixelRect& area)
{
    // The fractions place the picture at different points within a pixel, so that rounding to a
    // stamp's position is tried in several ways.
    for (const double x : {0.0, 0.3, 0.55, 0.8}) {
        const Raster upright = paintPicture(picture, shift(x, 0.4), area);
        const Raster exact = paintPicture(picture, {1, 1e-9, -1e-9, 1, x, 0.4}, area);
        int inked = 0;
        int apart = 0;
        int furthest = 0;
        for (int y = area.top; y < area.bottom; ++y) {
            for (int at = 0; at < area.width(); ++at) {
                const Pixel one = upright.row(y)[at];
                const Pixel other = exact.row(y)[at];
                // Alpha is shifted into the low byte and compared like a colour channel, so a
                // pixel that differs in coverage alone is found too.
                const int channels =
                    std::max(distance(one, other), distance(one >> 24, other >> 24));
                inked += other != 0;
                apart += channels > 36;
                furthest = std::max(furthest, channels);
            }
        }
        // Guards the two checks below: with next to nothing painted, both would say little. At
        // 6000 inked pixels, fewer than 60 may differ by more than 36, and none by more than 64.
        EXPECT_GT(inked, 5000);
        EXPECT_LT(apart, inked / 100) << x;
        EXPECT_LE(furthest, 64) << x;
    }
}

struct RendererTest : RendererFixture {
    /// Checks a list as it is composited, and again as it is painted into an image.
    void checkBothWays(const DrawList& list, const std::function<void()>& check)
    {
        // The check reads the screen after each render, so it has to look at the fixture's pixels
        // and not at a copy taken earlier.
        render(list);
        check();
        SCOPED_TRACE("within an image");
        // The image has the screen's size and no background, so the same expectations hold for
        // both ways.
        render({{std::make_shared<Image>(Size{width, height}, list)}});
        check();
    }

    /// A square of that side around the origin, red on the left and blue on the right.
    std::shared_ptr<const Drawing> flag(int side)
    {
        // The path spans -1 to 1 and is scaled by half the side: a side of 60 gives a scale of 30
        // and edges at -30 and 30. The division is of integers, so the side should be even. Each
        // call makes a new file, and so a drawing that has not been painted yet.
        return drawing(
            "<g transform='scale(" + std::to_string(side / 2) +
            ")'><path fill='#f00' d='M-1-1h1v2h-1z'/><path fill='#00f' d='M0-1h1v2h-1z'/></g>");
    }

    long paintCount() const { return renderer.statistics().paintCount; }
    std::size_t cachedBytes() const { return renderer.statistics().cachedBytes; }
};

TEST_F(RendererTest, TintsAndAlphaActAlikeOnEveryKindOfPicture)
{
    constexpr Color own = 0x4080C0;
    constexpr Color below = 0x202020;
    const std::vector<std::shared_ptr<const Picture>> pictures{
        box({0, 0, 99, 99}, own), oval({0, 0, 99, 99}, own),
        drawing("<circle cx='50' cy='50' r='15' fill='#4080c0'/>"),
        std::make_shared<Image>(Size{99, 99}, DrawList{}, own)};
    // The expected colours are worked out by channel. Half alpha gives (0x40 + 0x20) / 2 = 0x30
    // for red. In the last case the offsets come first and are clamped: 64 - 100 becomes 0 and 192
    // + 100 becomes 255, and mixing those half and half with 0x20 gives 0x10 and 0x90.
    const std::vector<std::pair<ColorTransform, Color>> cases{
        {{}, own},
        {{.alpha = 0}, below},
        {{.alpha = 0.5}, 0x305070},
        {ColorTransform::lightness(-0.5), 0x204060},
        {ColorTransform::tint(red, 0.5), 0xA04060},
        {{.offset = {-100, 0, 100}, .alpha = 0.5}, 0x105090},
    };
    for (const auto& picture : pictures) {
        for (const auto& [color, expected] : cases) {
            // The point (50, 50) lies inside all four pictures, and the box below them shows
            // through wherever alpha is less than one. Two steps of difference are left for
            // rounding.
            checkBothWays({{box({0, 0, 200, 200}, below)}, {picture, {}, color}},
                          [&, want = expected] {
                              EXPECT_LE(distance(at(50, 50), want), 2)
                                  << std::hex << want << ' ' << at(50, 50);
                          });
        }
    }
    // Full lightness would turn a filled pixel white. The point (8, 8) is inside the oval's bounds
    // but outside its curve, so it has to stay as it was.
    checkBothWays({{pictures[1], {}, ColorTransform::lightness(1)}},
                  [&] { EXPECT_EQ(at(8, 8), ground) << "a tint must not fill what is clear"; });
}

TEST_F(RendererTest, AShapesOutlineLiesInsideItsBounds)
{
    // The outline takes 5 from each side of the fill: 10 + 5 = 15, 100 - 10 = 90 and 60 - 10 = 50.
    // With a radius of 20 the corner at (12, 12) is cut away, and the box without a fill, drawn on
    // top, must change nothing.
    const ShapeStyle style{.radius = 20, .fill = red, .outline = blue, .outlineWidth = 5};
    render({{std::make_shared<Shape>(Rect{10, 10, 100, 60}, style)},
            {box({0, 0, 300, 300}, std::nullopt)}});
    EXPECT_EQ(extentOf(blue), (Rect{10, 10, 100, 60}));
    EXPECT_EQ(extentOf(red), (Rect{15, 15, 90, 50}));
    EXPECT_EQ(at(12, 12), ground);
}

TEST_F(RendererTest, AMaskIsItsGeometry)
{
    const DrawList content{{oval({-200, -200, 700, 700}, red)}};
    // The mask has no fill and still lets the content through: 25 by 30, doubled, is 50 by 60 at
    // (10, 20). The content reaches far past it on all sides, so the extent measured is the mask's
    // own.
    checkBothWays({masked({{box({0, 0, 25, 30}, std::nullopt), {2, 0, 0, 2, 10, 20}}}, content)},
                  [&] {
                      EXPECT_EQ(extentOf(red), (Rect{10, 20, 50, 60}));
                  });

    // The stroke covers distances from 30 to 50 around the centre. Its opacity of 0.1 must not
    // make the masked content faint.
    const auto faintRing =
        drawing("<circle r='40' fill='none' stroke='#000' stroke-width='20' opacity='0.1'/>");
    const DrawCommand rings =
        masked({{faintRing, shift(100, 100)}, {oval({200, 0, 50, 50}, std::nullopt)}}, content);
    checkBothWays({{box({0, 0, 300, 300}, blue)}, masked({{box({0, 0, 300, 120}, {})}}, {rings})},
                  [&] {
                      // This point is 40 above the ring's centre and so on its stroke, while (100,
                      // 100) is in the ring's hole.
                      EXPECT_EQ(at(100, 60), red);
                      EXPECT_EQ(at(225, 25), red);
                      EXPECT_EQ(at(100, 100), blue);
                      // A corner of the oval's bounds, outside its curve: a mask made from
                      // bounding boxes would show red here.
                      EXPECT_EQ(at(203, 3), blue);
                      EXPECT_EQ(at(100, 140), blue) << "the outer mask holds too";
                  });
}

TEST_F(RendererTest, AnImageIsCutAtItsEdgesAndSharpAtAnyScale)
{
    // The rectangle starts at the image's middle and runs past its other three edges, so the red
    // that shows is the half from 10 to 20. Scaled by 8 from 100, blue spans 100 to 180 and red
    // 180 to 260, with the border exactly on a pixel's edge.
    const auto image = std::make_shared<Image>(
        Size{20, 10},
        DrawList{{drawing("<rect x='10' y='-50' width='99' height='99' fill='#f00'/>")}}, blue);
    render({{image, {8, 0, 0, 8, 100, 100}}});
    EXPECT_EQ(extentOf(blue), (Rect{100, 100, 80, 80}));
    EXPECT_EQ(extentOf(red), (Rect{180, 100, 80, 80}));

    // The file has the image's own size, whatever scale it was drawn at before. A PNG holds its
    // width and height as big-endian numbers from byte 16: 0x14 is 20 and 0x0A is 10. The explicit
    // length keeps the string from ending at its first zero byte.
    const std::string png = renderer.encodePng(*image);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\x14\0\0\0\x0A", 8));
}

/// The largest difference in the average of a channel over a block of 8 by 8 pixels: a picture a
/// little off its place changes that little, one in the wrong place or missing a lot.
int blockDifference(const std::vector<std::uint32_t>& shown, const Raster& expected, int width)
{
    constexpr int block = 8;
    int worst = 0;
    // Blocks that would cross the right or bottom edge are skipped. The screen's 640 by 1120
    // divides evenly by 8, so nothing is lost there.
    for (int top = 0; top + block <= expected.area().height(); top += block) {
        for (int left = 0; left + block <= width; left += block) {
            for (const int bits : {0, 8, 16}) {
                // Differences keep their sign while they are summed, so an edge that is too bright
                // on one side and too dark on the other cancels out within its block.
                int sum = 0;
                for (int y = top; y < top + block; ++y) {
                    for (int x = left; x < left + block; ++x) {
                        sum += int(shown[y * width + x] >> bits & 255) -
                               int(expected.row(y)[x] >> bits & 255);
                    }
                }
                worst = std::max(worst, std::abs(sum) / (block * block));
            }
        }
    }
    return worst;
}

TEST_F(RendererTest, AnImageOfAWholeSceneLooksAsItWouldPaintedWhole)
{
    // As many pictures as a photo of the forest holds: far too many to paint in one frame.
    const auto dot = oval({-2, -2, 4, 4}, green);
    DrawList scene;
    // The dots form 20 rows of 20, six pixels apart. The row comes from an integer division that
    // has to happen before the multiplication: index 47 is column 7 of row 2, at (62, 32).
    for (int index = 0; index < 400; ++index)
        scene.push_back({dot, shift(20 + index % 20 * 6, 20 + index / 20 * 6.0)});
    const auto art = flag(60);
    scene.push_back({art, shift(10, 150)});
    scene.push_back({art, shift(290, 40), {.alpha = 0.5}});
    // The mask is an oval from (180, 110) to (250, 180), so it cuts the flag centred on (230, 150)
    // and leaves the dot at (200, 130) whole.
    scene.push_back(masked({{oval({0, 0, 70, 70}, white), shift(180, 110)}},
                           {{art, shift(230, 150)}, {dot, shift(200, 130)}}));
    const auto photo = std::make_shared<Image>(Size{300, 200}, std::move(scene), blue);

    render({{photo, shift(100, 300)}});
    // At four bytes a pixel the whole image would take 240,000 bytes, four times this limit.
    EXPECT_LT(cachedBytes(), std::size_t{300 * 200}) << "the image was painted whole";

    const Matrix turned = Transform{320, 560, 1, 1, 30}.toMatrix();
    // The placements cover scaling down and up, turning, fading and tinting. Two of them also run
    // off the screen: the one at (-150, 1000) is cut at the left and at the bottom.
    const std::vector<DrawCommand> placements{
        {photo, shift(100, 300)},
        {photo, {0.6, 0, 0, 0.6, 100, 300}},
        {photo, {1.5, 0, 0, 1.5, 400, 900}},
        {photo, shift(-150, 1000)},
        {photo, turned},
        {photo, shift(100, 300), {.alpha = 0.5}},
        {photo, turned, ColorTransform::tint(red, 0.5)},
    };
    for (const DrawCommand& placement : placements) {
        SCOPED_TRACE(testing::Message() << "at " << placement.matrix.tx << ", "
                                        << placement.matrix.ty << ", scale " << placement.matrix.a);
        render({placement}, Finish::Sharp);
        // The reference paints the photo in one go under the same matrix, and applies the
        // placement's colour while laying the result over a clear screen.
        Raster expected({0, 0, width, height});
        Blender(placement.color)
            .lay(expected.canvas(), paintPicture(*photo, placement.matrix, expected.area()));
        EXPECT_LT(blockDifference(pixels, expected, width), 48);
    }
}

TEST_F(RendererTest, AnImageMadeAgainOfTheSamePicturesIsNotPaintedAgain)
{
    const auto art = flag(40);
    // Each call makes a new Image object, so an equal result has to be recognised by its contents
    // and not by its address.
    const auto imageOf = [](DrawCommand child, std::optional<Color> background = white,
                            Size size = {100, 60}) {
        return std::make_shared<Image>(size, DrawList{std::move(child)}, background);
    };
    const Matrix place = shift(200, 300);
    const auto shown = imageOf({art, shift(30, 30)});
    render({{shown, place}});
    const std::vector<std::uint32_t> first = pixels;
    const long painted = paintCount();

    render({{imageOf({art, shift(30, 30)}), place}});
    EXPECT_EQ(paintCount(), painted);
    EXPECT_EQ(pixels, first);

    // Anything that changes its pixels makes it an image of its own.
    for (const auto& other :
         {imageOf({art, shift(31, 30)}), imageOf({art, {1.2, 0, 0, 1, 30, 30}}),
          imageOf({art, shift(30, 30), {.alpha = 0.5}}),
          imageOf({art, shift(30, 30), {.multiplier = {0.5F, 1, 1}}}),
          imageOf({art, shift(30, 30), {.offset = {64, 0, 0}}}), imageOf({flag(30), shift(30, 30)}),
          imageOf({art, shift(30, 30)}, green), imageOf({art, shift(30, 30)}, ground),
          imageOf({art, shift(30, 30)}, {}), imageOf({art, shift(30, 30)}, white, {90, 60})}) {
        // Just the image itself may be painted anew, hence exactly one more for each variation.
        const long before = paintCount();
        render({{other, place}});
        EXPECT_EQ(paintCount(), before + 1);
    }
}

TEST_F(RendererTest, TheDrawingsOfAnImageLookAsIfPaintedInTheirPlaces)
{
    const auto digit = drawing("<path d='M7 12c1-7 12-7 12 1c0 6-9 11-12 18h12' fill='none' "
                               "stroke='#f00' stroke-width='5' stroke-linecap='round'/>");
    // Steps of 42.3 from 0.1 give the places 0.1, 42.4, 84.7 and 127.0, so the digits fall at
    // different fractions of a pixel. The unequal scales and the alpha test that a shared painting
    // is still right under both.
    DrawList row;
    for (int place = 0; place < 8; ++place)
        row.push_back({digit, {2.1, 0, 0, 2.3, 42.3 * place + 0.1, 3.7}, {.alpha = 0.8}});
    expectLaidInPlace(Image(Size{360, 100}, row), {0, 0, 362, 102});
}

TEST_F(RendererTest, PicturesSitOnWholePixelsAndAreCutAtTheScreensEdges)
{
    const auto art = flag(200);
    // The centres round to (0, 20) and (640, 1130). Of the first flag the blue half stays, from y
    // = -80 to 120 and cut at 0. Of the second the red half stays, from y = 1030 and cut at 1120,
    // which leaves 90 rows.
    render({{art, shift(-0.3, 20.4)}, {art, shift(width - 0.4, height + 9.6)}});
    EXPECT_EQ(extentOf(blue), (Rect{0, 0, 100, 120}));
    EXPECT_EQ(extentOf(red), (Rect{width - 100, height - 90, 100, 90}));
}

TEST_F(RendererTest, WhatMovesIsNotPaintedAnewAndIsSharpOnceAtRest)
{
    // The sides stand for a small picture, a large one and one far bigger than the screen.
    for (const int side : {60, 400, 30'000}) {
        SCOPED_TRACE(side);
        const auto art = flag(side);
        const long before = paintCount();
        DrawList list;
        // The last frame has a scale of 1, a turn of 90 degrees and no lightening left, so the
        // flag ends in its own colours with red above the centre and blue below.
        for (int frame = 0; frame <= 30; ++frame) {
            const double scale = 0.7 + frame * 0.01;
            list = {{art, Transform{320, 560, scale, scale, frame * 3.0}.toMatrix(),
                     ColorTransform::lightness(1 - frame / 30.0)}};
            render(list);
        }
        EXPECT_LE(paintCount() - before, 3);
        // A quarter of the side keeps the point well inside its half, and the limit of 200 keeps
        // it on the screen for the largest flag.
        EXPECT_EQ(at(320, 560 - std::min(side / 4, 200)), red);
        EXPECT_EQ(at(320, 560 + std::min(side / 4, 200)), blue);

        // The same list is repeated so that the picture counts as being at rest. After that the
        // border between the colours must lie exactly between rows 559 and 560.
        for (int frame = 0; frame < 25; ++frame)
            render(list);
        EXPECT_EQ(at(320, 559), red);
        EXPECT_EQ(at(320, 560), blue);
    }
}

TEST_F(RendererTest, ATextureIsDrawnWhereThePaintedSpriteWouldBe)
{
    for (const int side : {60, 400}) {
        const auto art = flag(side);
        // Painting the flag upright first gives the quick frames below something to sample from.
        render({{art}});
        // In sixteenths, which the cache's rounding leaves as they are.
        for (const Matrix& place : {Matrix{-0.75, -0.375, -0.25, 0.625, 320, 560},
                                    {0.125, 0.1875, -0.1875, 0.125, 320, 560}}) {
            // The quick frame is copied before the sharp one overwrites the shared screen, and the
            // two are then compared pixel by pixel.
            render({{art, place}});
            const auto quick = pixels;
            render({{art, place}}, Finish::Sharp);
            int worst = 0;
            for (std::size_t index = 0; index < pixels.size(); ++index)
                worst = std::max(worst, distance(quick[index], pixels[index]));
            EXPECT_LT(worst, 128) << "half a pixel's shift would give more; side " << side;
        }
    }
}

TEST_F(RendererTest, ATurnedPictureThatStopsKeepsItsTexturesPixelsUntilPaintedSharp)
{
    const auto art = flag(60);
    // Three degrees away from the pose painted first, so the frame can be sampled from that
    // painting without a new one.
    const Matrix turned = Transform{320, 560, 0.9, 0.9, 33}.toMatrix();
    render({{art, Transform{320, 560, 0.9, 0.9, 30}.toMatrix()}});
    const long painted = paintCount();
    render({{art, turned}});
    const auto sampled = pixels;
    // Taken after the turned pose has been shown once. Showing it again is what makes the cache
    // grow.
    const std::size_t kept = cachedBytes();
    // Held, and moved by whole pixels: the same pixels, in their place, and nothing painted; what
    // the texture gave is kept once.
    for (int frame = 1; frame < 10; ++frame) {
        render({{art, turned}});
        EXPECT_EQ(pixels, sampled) << "frame " << frame;
    }
    EXPECT_GT(cachedBytes(), kept);
    render({{art, Matrix::translation({7, -3}) * turned}});
    // The pixel at (320, 560) has moved by (7, -3) to (327, 557).
    EXPECT_EQ(pixels.at((560 - 3) * width + 320 + 7), sampled.at(560 * width + 320));
    EXPECT_EQ(paintCount(), painted);

    // A rest this long brings one sharp painting, after which the quick finish and the sharp one
    // must agree in every pixel.
    for (int frame = 0; frame < 25; ++frame)
        render({{art, turned}});
    EXPECT_EQ(paintCount(), painted + 1);
    const auto quick = pixels;
    render({{art, turned}}, Finish::Sharp);
    EXPECT_EQ(pixels, quick) << "a long rest ends in the sharp painting";
    EXPECT_NE(pixels, sampled);
}

TEST_F(RendererTest, APoseThatComesBackLooksAsItDidAndIsNotPainted)
{
    const auto art = flag(60);
    std::vector<std::vector<std::uint32_t>> first;
    const long painted = [&] {
        render({{art, Transform{320, 560, 0.9, 0.9, 20}.toMatrix()}});
        return paintCount();
    }();
    // A swing through four poses, as a walking figure's arm goes, over and over. Each pose is
    // packed when it comes back, and then only laid.
    std::size_t packed = cachedBytes();
    // Frames 1 and 3 of each round share a turn of 25 degrees. The horizontal place runs in steps
    // of five against the four poses, so a pose comes back at a different whole pixel.
    for (int frame = 0; frame < 40; ++frame) {
        // By now each pose has been seen twice, so the cache has taken them in. From here on its
        // size must not change.
        if (frame == 8) {
            EXPECT_GT(cachedBytes(), packed);
            packed = cachedBytes();
        }
        const double turn = std::array{10, 25, 40, 25}.at(frame % 4);
        render({{art, Transform{320.0 + frame % 5, 560, 0.9, 0.9, turn}.toMatrix()}});
        const auto at = [&](int x) { return pixels.at(560 * width + x); };
        if (frame < 4) {
            first.push_back(pixels);
            continue;
        }
        // Shifted by whole pixels, and otherwise the same.
        const auto& then = first.at(frame % 4);
        // The first four frames stood at 320 plus their own number. Frame 7 stands at 322 and
        // repeats frame 3, which stood at 323, so its pixels are found one to the left.
        const int shift = frame % 5 - frame % 4;
        for (int x = 280; x < 360; ++x)
            ASSERT_EQ(at(x + shift), then.at(560 * width + x)) << "frame " << frame << ", x " << x;
    }
    EXPECT_EQ(paintCount(), painted);
    EXPECT_EQ(cachedBytes(), packed);
}

TEST_F(RendererTest, APoseIsNotKeptBlurredFromAStopgap)
{
    const auto art = flag(60);
    const auto pose = [&](double turn) {
        return DrawCommand{art, Transform{320, 560, 2, 2, turn}.toMatrix()};
    };
    const auto swing = [&](Renderer& drawer, std::vector<std::uint32_t>& screen, bool busy) {
        // The first painting is at a scale of 0.9 while the poses need 2, so sampling from it
        // would look coarse.
        drawer.render({{art, Transform{320, 560, 0.9, 0.9, 20}.toMatrix()}},
                      {screen.data(), width, height, width});
        // Held while the frames are busy painting something else, when a coarser texture stands
        // in, and then swinging, to end in the pose that was held.
        for (int frame = -2; frame <= 40; ++frame) {
            // Even frames take 20 degrees, as do the two held ones. The last frame, 40, is even,
            // so both runs end in the held pose and can be compared.
            DrawList list{pose(frame < 0 || frame % 2 == 0 ? 20 : 35)};
            if (busy && frame < 0)
                list.insert(list.begin(), {oval({0, 0, 600, 400}, green)});
            drawer.render(list, {screen.data(), width, height, width});
        }
    };
    swing(renderer, pixels, true);
    std::vector<std::uint32_t> calm(pixels.size());
    // A second renderer with a cache of its own, so nothing kept by the busy run can reach the
    // calm one.
    Renderer unhurried{package, cacheBytes};
    swing(unhurried, calm, false);
    int worst = 0;
    for (std::size_t index = 0; index < pixels.size(); ++index)
        worst = std::max(worst, distance(pixels[index], calm[index]));
    EXPECT_LE(worst, 2);
}

TEST_F(RendererTest, AStretchingForestIsNotRepaintedInOneFrame)
{
    DrawList forest;
    // Makes 30 flags with sides from 100 to 390, drawn from the smallest to the largest.
    for (int side = 100; side < 400; side += 10)
        forest.push_back({flag(side), shift(320, 560)});
    render(forest);

    for (int frame = 1; frame <= 10; ++frame) {
        // Changing just the vertical scale means that no earlier painting fits exactly, for any of
        // the 30 flags.
        for (DrawCommand& tree : forest)
            tree.matrix.d = 1 + frame * 0.08;
        const long before = paintCount();
        render(forest);
        EXPECT_LE(paintCount() - before, 4);
    }
    // The largest flag, 390 high, must have reached its full stretch of 1.8, or 702, even though
    // few flags were repainted in each frame.
    EXPECT_NEAR(extentOf(red).height, 390 * 1.8, 4);
}

TEST_F(RendererTest, WhatIsExpectedIsPaintedLittleByLittleAndNotAgain)
{
    DrawList forest;
    for (int side = 100; side < 400; side += 10)
        forest.push_back({flag(side), shift(320, 560)});
    renderer.paintAhead(forest);
    passFrames(1);
    // At least one of the 30 flags is painted in the first frame, but no more than half of them,
    // and none of them may appear on the screen yet.
    EXPECT_THAT(paintCount(), testing::AllOf(testing::Gt(0), testing::Le(std::ssize(forest) / 2)));
    EXPECT_EQ(at(300, 560), ground);

    passFrames(30);
    EXPECT_EQ(paintCount(), std::ssize(forest));
    // The flags were painted ahead with the same matrices, so drawing them now must add nothing to
    // the count.
    render(forest);
    EXPECT_EQ(paintCount(), std::ssize(forest));
    EXPECT_EQ(at(300, 560), red);
}

TEST_F(RendererTest, OnlyWhatABackdropReallyHidesIsLeftOut)
{
    const auto below = box({0, 0, width, height}, green);
    // The even-odd rule makes the inner square a hole of 9 by 9 at (100, 400). The outer edges run
    // past the screen at the left, top and right, but stop at y = 600.
    const auto backdrop = drawing("<path fill='#f00' fill-rule='evenodd' "
                                  "d='M-20-20h680v620h-680zM100 400h9v9h-9z'/>");
    const auto showing = [&](const DrawCommand& front) {
        render({{below}, front});
        // Whatever the second render fails to write stays blue, so an area that was wrongly left
        // out shows up in the extent.
        std::ranges::fill(pixels, blue);
        render({{below}, front}); // By now the backdrop's pixels are known.
        EXPECT_TRUE(extentOf(blue).isEmpty());
        return std::array{at(4, 4), at(104, 404), at(4, 1100)};
    };
    EXPECT_EQ(showing({backdrop}), (std::array{red, green, green}));
    // Moved by 30, the backdrop begins at x = 10 and uncovers (4, 4), while its hole moves to x =
    // 130 and (104, 404) is covered.
    EXPECT_EQ(showing({backdrop, shift(30, 0)}), (std::array{green, red, green}));
    EXPECT_EQ(showing({backdrop, shift(0, 800)}), (std::array{green, green, red}));
    // A faded backdrop hides nothing: half red over green gives 0x80 in both channels.
    EXPECT_LE(distance(showing({backdrop, {}, {.alpha = 0.5}})[0], 0x808000), 2);
}

TEST_F(RendererTest, WhatWideOpaquePicturesHideIsLeftOutAndNothingElse)
{
    // A left half with a hole, and a right quarter: both wide enough to hide what lies behind.
    const auto left = drawing("<path fill='#f00' fill-rule='evenodd' "
                              "d='M0 0h320v1120h-320zM100 400h60v60h-60z'/>");
    const auto right = drawing("<path fill='#0f0' d='M0 0h160v1120h-160z'/>");
    const auto behind = drawing("<path fill='#fff' d='M0 0h640v1120h-640z'/>");
    const auto small = flag(60);
    const auto showing = [&](const DrawList& list) {
        constexpr Color stale = 0x123456;
        render(list);
        std::ranges::fill(pixels, stale);
        render(list);
        EXPECT_TRUE(extentOf(stale).isEmpty());
        // The four points lie in the left picture's hole, in the gap between 320 and 480, on the
        // right picture, and on the left picture beside the hole.
        return std::array{at(130, 430), at(400, 500), at(600, 500), at(310, 200)};
    };
    const DrawCommand atRight{right, shift(480, 0)};
    // What lies behind shows through the hole and between the two.
    EXPECT_EQ(showing({{behind}, {left}, atRight}), (std::array{white, white, green, red}));
    // The small picture's right half is blue: in front it is not hidden, and behind only where
    // nothing covers it.
    EXPECT_EQ(showing({{behind}, {left}, atRight, {small, shift(300, 200)}})[3], blue);
    // The flag at (120, 430) shows its blue half through the hole at (130, 430). The one at (300,
    // 200) is covered at (310, 200) by the left picture, so red is expected there.
    EXPECT_EQ(
        showing({{behind}, {small, shift(120, 430)}, {small, shift(300, 200)}, {left}, atRight}),
        (std::array{blue, white, green, red}));
    // A faded picture hides nothing.
    const ColorTransform faded{.alpha = 0.5};
    EXPECT_LE(distance(showing({{behind}, {left, {}, faded}, atRight})[3], 0xFF8080), 2);
}

TEST_F(RendererTest, ATurningPictureIsSampledOnlyWhereNothingHidesIt)
{
    const auto left = drawing("<path fill='#f00' d='M0 0h320v1120h-320z'/>");
    const auto small = flag(60);
    const auto turned = [](double degrees) {
        const double radians = degrees * std::numbers::pi / 180;
        return Matrix{
            std::cos(radians), std::sin(radians), -std::sin(radians), std::cos(radians), 320, 700};
    };
    render({{left}});
    // The angle changes in each frame, so the small flag is not simply shown again. It is drawn
    // first and the red half of the screen then covers its left part.
    for (const double degrees : {10, 11, 12}) {
        constexpr Color stale = 0x123456;
        std::ranges::fill(pixels, stale);
        render({{small, turned(degrees)}, {left}});
        EXPECT_TRUE(extentOf(stale).isEmpty());
        EXPECT_EQ(at(300, 700), red);
        // This point is 25 to the right of the flag's centre, inside its blue half and past the
        // edge of the covering picture. The next one is farther from the centre than the flag's
        // corners reach.
        EXPECT_EQ(at(345, 700), blue);
        EXPECT_EQ(at(360, 640), ground);
    }
}

TEST_F(RendererTest, AbsurdTransformsDrawNothingAndDoNoHarm)
{
    const auto art = flag(60);
    const auto plain = box({0, 0, 9, 9}, red);
    const auto words = std::make_shared<TextBlock>(Rect{0, 0, 90, 30}, TextFormat{},
                                                   std::vector<TextRun>{{"12", red, 24}});
    // In turn: no extent at all, almost no height, an area collapsed onto a line, a place far
    // beyond the screen, and an extreme stretch in one direction paired with an extreme squeeze in
    // the other.
    for (const Matrix& matrix :
         {Matrix{0, 0, 0, 0, 50, 50}, Matrix{1, 0, 0, 1e-9, 50, 50}, Matrix{1, 1, 1, 1, 50, 50},
          shift(1e300, -1e300), Matrix{1e6, 0, 0, 1e-6, 0, 50}}) {
        const auto image = std::make_shared<Image>(
            Size{200, 200}, DrawList{{art, matrix}, {words, matrix}}, std::optional<Color>{});
        // Each matrix is tried on a drawing, on a shape, as a mask and inside an image with text,
        // since these may be handled in different ways.
        render({{art, matrix}, {plain, matrix}, masked({{art, matrix}}, {{plain}}), {image}});
        EXPECT_TRUE(extentOf(red).isEmpty());
        EXPECT_LT(Stamps::shared().bytes(), std::size_t{4} << 20);
    }
    // Scaled up from the corner, the box covers the screen; without a finite scale it is nowhere.
    const Rect screen{0, 0, width, height};
    // The box is drawn after the flag and so covers its blue half: 9 times 1e4 reaches far past
    // 640 by 1120. Infinity and NaN must leave no red at all, and must not throw.
    for (const double scale : {1e4, 2e4, 1e12, HUGE_VAL, double(NAN)}) {
        ASSERT_NO_THROW(render({{art, Matrix::scaling(scale)}, {plain, Matrix::scaling(scale)}}));
        EXPECT_EQ(extentOf(red), std::isfinite(scale) ? screen : Rect{}) << scale;
    }
    render({{plain, shift(50, 50)}});
    EXPECT_EQ(extentOf(red), (Rect{50, 50, 9, 9})) << "what follows is drawn as ever";
}

TEST_F(RendererTest, TheCacheKeepsItsLimitAndWhatIsInUse)
{
    const auto backdrop = flag(600);
    // Holding on to the ovals keeps them alive, so the cache has to make room by its limit and not
    // because pictures have gone. Each covers 250,000 pixels, and 40 of them are far more than it
    // can hold.
    std::vector<std::shared_ptr<const Shape>> passersBy;
    for (int frame = 0; frame < 40; ++frame) {
        passersBy.push_back(oval({0, 0, 500, 500}, green));
        render({{backdrop}, {passersBy.back()}});
        ASSERT_LE(renderer.statistics().cachedBytes, cacheBytes);
    }
    // One painting for the backdrop and one for each oval: the backdrop is in use in each frame
    // and must not be dropped to make room.
    EXPECT_EQ(paintCount(), 41);

    // With their last owner gone, the ovals' pixels have to leave the cache during the empty
    // frames.
    passersBy.clear();
    passFrames(10);
    EXPECT_LT(renderer.statistics().cachedBytes, cacheBytes * 3 / 4);
}

struct TextTest : RendererFixture {
    static constexpr Rect field{100, 100, 400, 200};

    static std::shared_ptr<const TextBlock> text(const std::string& words, TextFormat format,
                                                 const Rect& bounds = field)
    {
        // The words form a single red run of the format's size, so the red extent on the screen is
        // the extent of the glyphs.
        return std::make_shared<TextBlock>(bounds, format,
                                           std::vector<TextRun>{{words, red, format.size}});
    }
    Rect inkOf(const std::shared_ptr<const TextBlock>& block)
    {
        render({{block}});
        return extentOf(red);
    }
};

TEST_F(TextTest, MeasuresLinesUnhinted)
{
    // Each of the five glyphs is as wide as the font size, which gives 102.5. Widths rounded to
    // whole pixels would miss this by more than the tolerance.
    const Size line = renderer.measure(*text("熊猫ぱんだ", {.size = 20.5}));
    EXPECT_NEAR(line.width, 5 * 20.5, 0.1);
    // The carriage return starts a second line. The longer line has three glyphs, and the leading
    // is added once, between the two.
    const Size lines = renderer.measure(*text("熊猫\r森林里", {.size = 20.5, .leading = 7}));
    EXPECT_NEAR(lines.width, 3 * 20.5, 0.1);
    EXPECT_NEAR(lines.height, 2 * line.height + 7, 0.1);
    // Two glyphs take 41 of the 45 available and a third would need 61.5, so five glyphs make
    // three lines. The box's height of 9 does not limit the measured height.
    const Size wrapped =
        renderer.measure(*text("熊猫森林里", {.size = 20.5, .wrap = true}, {0, 0, 45, 9}));
    EXPECT_NEAR(wrapped.width, 2 * 20.5, 0.1);
    EXPECT_NEAR(wrapped.height, 3 * line.height, 0.1);
    EXPECT_EQ(renderer.measure(*text("", {})), Size{});
    // The byte 0xFF cannot occur in UTF-8, and the letter before it must still be measured.
    EXPECT_GT(renderer.measure(*text("a\xFF", {})).width, 0);
}

TEST_F(TextTest, AlignsInItsBox)
{
    const auto centreAt = [&](Align align, bool wrap) {
        return inkOf(text("田", {.size = 60, .align = align, .verticalAlign = align, .wrap = wrap}))
            .centre();
    };
    for (const bool wrap : {false, true}) {
        // A glyph of 60 at the start has its centre 30 in from the left edge, at 130, and at the
        // end 30 in from the right, at 470. The vertical places lie equally far from the middle at
        // 200.
        for (const auto& [align, expected] : {std::pair{Align::Start, Point{130, 136}},
                                              {Align::Centre, {300, 200}},
                                              {Align::End, {470, 264}}}) {
            const Point centre = centreAt(align, wrap);
            EXPECT_NEAR(centre.x, expected.x, 3);
            EXPECT_NEAR(centre.y, expected.y, 5);
        }
    }
}

TEST_F(TextTest, ShrinksToFit)
{
    const std::string words = "田田田田田田田田田田田田";
    // Three glyphs of 150 would already overflow the field's 400, so the text has to be made
    // smaller.
    const Rect oneLine = inkOf(text(words, {.size = 150}));
    EXPECT_NEAR(oneLine.width, field.width, 15);
    // The union equals the field exactly when the ink lies within it.
    EXPECT_EQ(oneLine.united(field), field);

    const Rect wrapped = inkOf(text(words, {.size = 150, .wrap = true}));
    EXPECT_GT(wrapped.width, 300) << "it is broken anew at the smaller size";
    EXPECT_GT(wrapped.height, 100);
    EXPECT_EQ(wrapped.united(field), field);
}

TEST_F(TextTest, RunsKeepTheirColourAndSizeOverTheOutline)
{
    const TextFormat format{.outline = green, .outlineWidth = 6};
    // The runs' own sizes replace the format's, and the empty run in the middle must neither take
    // room nor stop the next one from being drawn.
    render({{std::make_shared<TextBlock>(
        field, format, std::vector<TextRun>{{"田", red, 120}, {"", white, 9}, {"田", blue, 60}})}});
    const Rect large = extentOf(red);
    const Rect small = extentOf(blue);
    EXPECT_LT(large.right(), small.left());
    EXPECT_NEAR(large.width, 2 * small.width, 4);
    // The rim reaches 6 outwards on each side of the two glyphs together, so both dimensions grow
    // by 12.
    const Rect both = large.united(small);
    EXPECT_THAT(extentOf(green),
                IsBoxNear(Rect{both.x - 6, both.y - 6, both.width + 12, both.height + 12}, 2));
}

TEST_F(TextTest, ATextSetAgainToTheSameWordsIsNotPaintedAgain)
{
    const auto paintCount = [&] { return renderer.statistics().paintCount; };
    const TextFormat format{.size = 60, .outline = green, .outlineWidth = 3};
    auto shown = text("12", format);
    render({{shown}}, Finish::Sharp);
    const std::vector<std::uint32_t> first = pixels;
    const long painted = paintCount();

    // This is a new object with equal words, format and bounds, and the old one is released by the
    // assignment. What was painted for it must still be found.
    shown = text("12", format);
    render({{shown}}, Finish::Sharp);
    EXPECT_EQ(paintCount(), painted);
    EXPECT_EQ(pixels, first);

    // Anything that changes its pixels makes it a text of its own.
    const Rect moved{field.x + 1, field.y, field.width, field.height};
    // The third text has the same words and differs just in its bounds, one pixel to the right,
    // which still counts as a text of its own.
    for (const auto& other :
         {text("13", format), text("12", {.size = 60}), text("12", format, moved)}) {
        const long before = paintCount();
        render({{other}}, Finish::Sharp);
        EXPECT_EQ(paintCount(), before + 1);
        EXPECT_NE(pixels, first);
    }
}

TEST_F(TextTest, AnUprightTextLooksAsIfEachGlyphWerePaintedInItsPlace)
{
    // Mixes digits, punctuation, letters and Han characters in bold with a rim, so stamps of
    // different widths lie side by side.
    expectLaidInPlace(
        *text("29,076pt 熊猫", {.size = 42, .bold = true, .outline = green, .outlineWidth = 3}),
        PixelRect::around(field));
}

TEST_F(TextTest, AGlyphThatNoFontHasIsABoxInItsOwnPlace)
{
    // Between two letters, and as wide as the room that it takes in the line.
    const Rect letters = inkOf(text("a b", {.size = 60}));
    // The character is from the private use area, for which fonts normally have no glyph.
    const Rect boxed = inkOf(text("a\uE000b", {.size = 60}));
    const Rect box = inkOf(text("\uE000", {.size = 60}));
    EXPECT_NEAR(box.centre().x, field.centre().x, 3);
    EXPECT_GT(box.width, 20);
    // Half the box's width is the margin here, as it takes the place of the narrower space between
    // the letters.
    EXPECT_GT(boxed.width, letters.width + box.width / 2);
}

TEST_F(TextTest, GlyphsOfOtherColoursOrRimsAreNotTakenForEachOther)
{
    const TextFormat format{.size = 60, .bold = true, .outline = green, .outlineWidth = 3};
    render({{text("12", format)}});
    const Rect rim = extentOf(green);
    // Same glyphs, size and rim with another fill: any red would mean that the earlier glyphs were
    // used again.
    render({{std::make_shared<TextBlock>(field, format, std::vector<TextRun>{{"12", blue, 60}})}});
    EXPECT_TRUE(extentOf(red).isEmpty());
    EXPECT_FALSE(extentOf(blue).isEmpty());

    render({{text("12", {.size = 60, .bold = true, .outline = green, .outlineWidth = 8})}});
    // The rim grows from 3 to 8, so each side moves out by 5 and each dimension grows by 10.
    EXPECT_THAT(extentOf(green),
                IsBoxNear(Rect{rim.x - 5, rim.y - 5, rim.width + 10, rim.height + 10}, 2));
}

TEST_F(TextTest, ACounterLeavesNothingInTheCache)
{
    // Each text is released once its frame is drawn, as with a counter that changes constantly.
    // The cache holds something right after the last one, and must be down to zero bytes ten empty
    // frames later.
    for (int count = 0; count < 20; ++count)
        render({{text(std::to_string(count), {.size = 60})}});
    EXPECT_GT(renderer.statistics().cachedBytes, 0U);
    passFrames(10);
    EXPECT_EQ(renderer.statistics().cachedBytes, 0U);
}

} // namespace
} // namespace lunvasso
