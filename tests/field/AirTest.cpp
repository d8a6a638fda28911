/*
 * Steps the three actors that show a panda off the ground, one falling, one carried and one
 * trailing after a carrier, and checks their paths and what they report to the fake scene. The
 * falling and the trailing panda move only by play_loop(), while the carried one plays with the
 * game's frames. Actors are set again within a test, so each round also checks that nothing is
 * left over from the last.
 */
#include "FieldTest.h"

#include "field/air/PandaFall.h"
#include "field/air/PandaStick.h"
#include "field/air/PandaTsumami.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using AirTest = FieldTest;

TEST_F(AirTest, AFallMovesEightAFrameAndEndsOnItsLandingLine)
{
    auto& panda = add<PandaFall>();
    const int id = record(CHARA_STAT_FALL);
    for (const auto& [line, steps] : {std::pair{700, 50}, {701, 51}, {250, 1}}) {
        panda._set(id, 120, 300, line);
        EXPECT_EQ(stepsUntilFree(panda), steps) << line;
        EXPECT_THAT(scene().takeCalls(), ElementsAre("landed 0 120 " + std::to_string(line)));
        EXPECT_EQ(panda.id(), PandaRole::ID_NONE);
    }
    EXPECT_THAT(host().takeSounds(), IsEmpty());
}

TEST_F(AirTest, TheRobotFallsInItsOwnArtAndLandsWithAClank)
{
    auto& panda = add<PandaFall>();
    panda._set(record(CHARA_STAT_FALL, 18), 0, 0, 80);
    step(panda, 3);
    frames(5);
    EXPECT_EQ(panda.child("_in").className(), "PandaFall18");
    EXPECT_EQ(panda.child<Clip>("_in").frame(), 3) << "it must pause with the field";
    // With the 3 steps before, that makes 10 steps of 8, which is just the 80 down to the landing
    // line.
    step(panda, 7);
    EXPECT_THAT(host().takeSounds(), ElementsAre("RoboFallSound"));
}

TEST_F(AirTest, TheCarriedPandaPlaysByItselfAndRemembersItsId)
{
    auto& panda = place<PandaTsumami>("PandaTsumami");
    panda._init(game(), scene());
    // Takes id 0, so that the carried panda gets id 1 and the last check cannot be met by a plain
    // zero.
    record(CHARA_STAT_B);
    panda._set(record(CHARA_STAT_TSUMAMI, 5));
    frames(3);
    EXPECT_EQ(panda.child("_in").className(), "PandaTsumami5");
    auto& art = panda.child<Clip>("_in");
    EXPECT_EQ(art.frame(), 5);
    // From frame 5, frameCount - 5 frames lead to the last one, and one more wraps round to 1.
    frames(art.frameCount() - 4);
    EXPECT_EQ(art.frame(), 1) << "it has no frame scripts of its own";
    EXPECT_TRUE(art.isPlaying());
    panda._del();
    EXPECT_FALSE(panda.isVisible());
    EXPECT_EQ(panda.id(), 1);
}

TEST_F(AirTest, AStuckPandaTrailsOnItsOwnSideOfTheCarrier)
{
    auto& carrier = scene().addNew<Container>();
    carrier.setPosition({100, 100});
    auto& panda = add<PandaStick>();
    const int id = record(CHARA_STAT_STICK);
    const struct {
        double x, draw, scaleX;
        // A start level with the carrier counts as its right side. The lowest and highest draws
        // give the ends of each range: -25 to 0 on the left, 1 to 24 on the right, and 20 to 45
        // downwards on both.
        Point offset;
    } cases[] = {{99, 0, -1, {-25, 20}},
                 {99, 0.999, -1, {0, 45}},
                 {100, 0, 1, {1, 20}},
                 {100, 0.999, 1, {24, 45}}};
    for (const auto& [x, draw, scaleX, offset] : cases) {
        const Point start{x, 200};
        panda.setPosition(start);
        random().queue({draw, draw, draw, draw}); // The art draws its starting frame as well.
        panda._set(id, carrier);
        step(panda);
        EXPECT_EQ(panda.scaleX(), scaleX);
        // One step covers a quarter of the gap. In the first case the goal is (75, 120), so the
        // panda goes from (99, 200) to (93, 180).
        EXPECT_EQ(start + (panda.position() - start) * 4, carrier.position() + offset);
        // Draws left in the queue would be used up by the next case.
        while (random().queuedCount() > 0)
            random().next();
    }

    panda.setStickTarget(nullptr);
    const Point left = panda.position();
    step(panda, 3);
    EXPECT_EQ(panda.position(), left);
}

TEST_F(AirTest, AStuckPandaArrivesWhenItsWholeGapsAreWithinOne)
{
    auto& box = scene().addNew<Container>();
    auto& panda = add<PandaStick>();
    // Cut to whole numbers, 1.9 and -1.9 are gaps of 1 and -1, so the first step arrives. A gap of
    // 2 is still too wide and takes a second step.
    for (const auto& [start, steps] :
         {std::pair{Point{1.9, -1.9}, 1}, {Point{2, 0}, 2}, {Point{100.5, 0}, 10}}) {
        const int id = record(CHARA_STAT_STICK, 7);
        panda.setPosition(start);
        panda._set(id, box);
        // The actor was drawn in during the round before, and _set() has to clear that.
        EXPECT_FALSE(panda.isKyuin());
        panda.setKyuin(box);
        EXPECT_EQ(stepsUntilFree(panda), steps) << start.x;
        EXPECT_THAT(scene().takeCalls(), ElementsAre("inBox 7"));
        EXPECT_EQ(statOf(id), CHARA_STAT_NONE);
    }
}

} // namespace
} // namespace lunvasso
