#include "scene/SceneTest.h"

namespace lunvasso {
namespace {

/// On a screen of another shape than the stage's, the stage fills the middle and the rest shows
/// black bars: nothing may be seen beyond the reach of the backdrops and the dimmers.
class MarginsTest : public SceneTest {
protected:
    static constexpr Rect backdropsReach{-120, -160, 880, 1440};
    /// Wider, and much taller than the backdrops reach.
    static constexpr std::array<Size, 3> otherShapes{{{2048, 2048}, {1920, 1080}, {720, 1800}}};

    /// The pixels that lie wholly beyond the reach and are not black, with the first of them.
    std::string strayPixels()
    {
        const PixelView screen = host().draw();
        const Rect reach = Stage::fitTo(options.screen).map(backdropsReach);
        int count = 0;
        std::string first;
        for (int y = 0; y < screen.height; ++y) {
            for (int x = 0; x < screen.width; ++x) {
                const bool beyond = x + 1 <= reach.left() || x >= reach.right() ||
                                    y + 1 <= reach.top() || y >= reach.bottom();
                if (!beyond || (screen.pixels[y * screen.stride + x] & 0xFFFFFF) == 0)
                    continue;
                if (count++ == 0)
                    first = " from " + std::to_string(x) + ", " + std::to_string(y);
            }
        }
        return std::to_string(count) + first;
    }
};

TEST_F(MarginsTest, TheBarsBesideTheStageAreBlackInTheForestAndInTheMenu)
{
    for (const Size screen : otherShapes) {
        SCOPED_TRACE(testing::Message() << screen.width << "x" << screen.height);
        options.screen = screen;
        for (const int level : {0, 9}) {
            SCOPED_TRACE(level);
            play(quietSave().greenLv(level));
            const Rect shown = Stage::visibleArea(screen);
            for (const Point inside : {Point{shown.left() + 2, 560}, Point{shown.right() - 2, 560},
                                       Point{320, shown.top() + 2}, Point{320, shown.bottom() - 2}})
                EXPECT_NE(colorAt(inside), 0U) << inside.x << ", " << inside.y;
            EXPECT_EQ(strayPixels(), "0") << "in the forest";

            tap(box().position());
            frames(40);
            ASSERT_EQ(activeDialogs(), std::vector<std::string>{"MenuPop"});
            EXPECT_EQ(strayPixels(), "0") << "in the menu";
        }
    }
}

} // namespace
} // namespace lunvasso
