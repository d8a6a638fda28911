/*
 * Checks the ten forest layouts and the sky behind them by placing the real clips and measuring
 * them on the stage. The parameter of each forest test is a level, and the fixture places that
 * level's layout before the test body runs. settledPandas() turns the layout's markers into
 * rectangles, which two of the tests hold against the game's own count, the header, the corner
 * buttons and one another. The backdrop test compares sampled colours instead of bounds.
 */
#include "runtime/display/Clip.h"
#include "state/Pro.h"
#include "support/RuntimeTest.h"

namespace lunvasso {
namespace {

constexpr int LEVEL_COUNT = 10;
constexpr Rect STAGE{0, 0, 640, 1120};
constexpr Rect HEADER{0, 0, 640, 130};
constexpr Rect CORNER_BUTTONS{470, 110, 170, 80};
constexpr std::string_view MARKER_CLASS = "SetMarkar";

class ForestLayoutTest : public RuntimeTest, public testing::WithParamInterface<int> {
protected:
    /// The bounds of a plain panda that has settled at each marker.
    std::vector<Rect> settledPandas()
    {
        std::vector<Rect> pandas;
        for (const auto& marker : forest.children()) {
            if (!marker->className().starts_with(MARKER_CLASS))
                continue;
            Clip& panda = place("PandaA0");
            panda.setTransform(marker->transform());
            // The last character of the marker's class name picks the frame, so a name ending in 3
            // holds the panda at frame 3. It has to be a single digit.
            panda.holdAt(marker->className().back() - '0');
            Clip& pose = panda.child<Clip>("_in");
            pose.holdAt(pose.frameCount());
            pandas.push_back(panda.stageBounds());
        }
        return pandas;
    }

    Clip& forest = place("CharaFieldEx" + std::to_string(GetParam()));
};

TEST_P(ForestLayoutTest, hasOneMarkerForEachPandaOfItsLevel)
{
    Pro pro(*package, random());
    pro._init();
    // The suite runs over levels 0 to 9, so any other highest level would leave some untested or
    // ask for layouts beyond the last.
    ASSERT_EQ(pro.greenLvMax(), LEVEL_COUNT - 1);
    EXPECT_EQ(std::ssize(settledPandas()), pro.getToujouNumMax(GetParam()));
}

TEST_P(ForestLayoutTest, leavesEveryPandaInSightAndInReach)
{
    constexpr double MOST_COVERED = 0.15; // of a panda's bounding box, by any one thing
    const std::vector<Rect> pandas = settledPandas();
    ASSERT_FALSE(pandas.empty()) << "the layout has no marker to look at";
    // The pandas come first here, so equal indices below mean the same panda, which must not be
    // compared with itself.
    std::vector<Rect> things = pandas;
    things.insert(things.end(), {HEADER, CORNER_BUTTONS, forest.child("koara_mc").stageBounds()});

    for (size_t i = 0; i < pandas.size(); ++i) {
        const Rect& panda = pandas[i];
        // Share of this panda's box that the other covers: 12 by 100 units in common with a box of
        // 100 by 100 give 0.12, under the limit of 0.15.
        const auto shareIn = [&](const Rect& other) {
            const Rect common = panda.intersected(other);
            return common.isEmpty() ? 0 : common.width * common.height / panda.width / panda.height;
        };
        EXPECT_GT(shareIn(STAGE), 1 - MOST_COVERED) << "marker " << i;
        for (size_t j = 0; j < things.size(); ++j)
            EXPECT_TRUE(i == j || shareIn(things[j]) < MOST_COVERED)
                << "marker " << i << " meets what is at " << things[j].centre().x << ", "
                << things[j].centre().y;
    }
}

TEST_P(ForestLayoutTest, letsTheGoldenPandaFallIntoThePutArea)
{
    constexpr double FOOTER_Y = 900;
    const DisplayObject& rustleArea = forest.child("fallArea_mc");
    const DisplayObject& putArea = place("CharaField2").child("putArea_mc");
    const Rect from = rustleArea.stageBounds();

    EXPECT_TRUE(rustleArea.shapeContains(forest.child("goldPanda_mc").position()));
    EXPECT_LT(from.bottom(), putArea.stageBounds().top());
    for (int x = static_cast<int>(from.left()); x <= from.right(); ++x)
        ASSERT_TRUE(putArea.shapeContains({static_cast<double>(x), FOOTER_Y})) << "x " << x;
}

INSTANTIATE_TEST_SUITE_P(Levels, ForestLayoutTest, testing::Range(0, LEVEL_COUNT));

using BackdropTest = RuntimeTest;

TEST_F(BackdropTest, cloudsRestartWithoutAJump)
{
    DisplayObject& clouds = place("Haikei").child("cloud_mc");
    const auto skyWithCloudsAt = [&](double cloudX) {
        clouds.setX(cloudX);
        std::vector<Color> sky;
        for (int y : {20, 150, 165, 262, 290})
            for (int x = 10; x < STAGE.width; x += 60)
                sky.push_back(colorAt({static_cast<double>(x), static_cast<double>(y)}));
        return sky;
    };
    const std::vector<Color> atStart = skyWithCloudsAt(0);
    // Half way through, the sky has to look different. Otherwise samples that miss the clouds
    // would let the next check pass for nothing.
    EXPECT_NE(skyWithCloudsAt(-440), atStart);
    EXPECT_EQ(skyWithCloudsAt(-880), atStart);
}

} // namespace
} // namespace lunvasso
