/*
 * Follows the visitors of both fields, namely the balloon, the golden panda and the koala, through
 * arrival, press and departure. Their long animations run on frames(), so a test plays up to the
 * frame before an event, checks that nothing has happened, and then plays one more. The golden
 * panda links the two fields: caught and dropped in the forest, it falls onto the ground, where it
 * starts the gold time once no fever stands in the way.
 */
#include "FieldTest.h"

#include "field/FieldGeometry.h"
#include "field/visitors/BaloonPanda.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using VisitorsTest = FieldTest;

TEST_F(VisitorsTest, TheBalloonStartsJustOutsideEitherEdge)
{
    game().stdX = -100;
    game().displayWidth = 840;
    auto& balloon = add<BaloonPanda>();
    const Rect bounds = balloon.localBounds();
    // A draw of 0 picks the left edge and 0.9 the right one. The screen runs from -100 to -100 +
    // 840 = 740, and the balloon's art just touches the edge from outside.
    random().queue({0, 0.9});
    balloon._set();
    EXPECT_DOUBLE_EQ(balloon.x() + bounds.right(), -100);
    balloon._set();
    EXPECT_DOUBLE_EQ(balloon.x() + bounds.left(), 740);
}

TEST_F(VisitorsTest, TheBalloonGlidesHomeByAHundredthOfItsWholeGap)
{
    auto& balloon = add<BaloonPanda>();
    balloon._set();
    // Each step takes a hundredth of the gap cut to a whole number. From 100 it goes to 99, then
    // 98.01, then by 0.98 to 97.03. A gap below 1 is cut to 0, and the balloon is then set
    // straight to 0.
    for (const auto& [gap, steps] : {std::pair{100.0, 516}, {-300.0, 625}}) {
        balloon.setX(gap);
        // On the way the gap is exactly 1, which rounding may cut to 0 or leave for one more step.
        EXPECT_THAT(stepsUntil(balloon, [&] { return balloon.x() == 0; }),
                    testing::AnyOf(steps, steps + 1));
    }
    balloon.setX(1.2);
    step(balloon);
    EXPECT_DOUBLE_EQ(balloon.x(), 1.19);
    balloon.setX(0.6);
    step(balloon);
    EXPECT_EQ(balloon.x(), 0);
}

TEST_F(VisitorsTest, TheBurstHidesTheBalloonOnItsFrame65EveryTime)
{
    auto& balloon = add<BaloonPanda>();
    // The second round proves that the balloon is visible again after _set() and that its burst
    // runs its full length once more.
    for (int fever = 0; fever < 2; ++fever) {
        balloon._set();
        frames(5);
        balloon.burst();
        frames(63);
        EXPECT_TRUE(balloon.isVisible());
        frames(1);
        EXPECT_FALSE(balloon.isVisible());
        // A burst balloon is hidden but stays active, so it has to be deleted before it is set
        // again.
        EXPECT_TRUE(balloon._isActive());
        balloon._del();
    }
}

TEST_F(VisitorsTest, TheGoldenPandaRustlesHalfAUnitAFrameInsideItsArea)
{
    auto& forest = addForest();
    forest.setGoldPanda();
    double walked = 0;
    for (int frame = 0; frame < 3600; ++frame) {
        const Point before = forest.goldPanda_mc.position();
        step(forest);
        const double moved = std::sqrt(squaredLength(forest.goldPanda_mc.position() - before));
        // A frame is either a pause or a move of exactly 0.5 in some direction.
        ASSERT_TRUE(moved == 0 || std::abs(moved - 0.5) < 1e-9) << moved;
        ASSERT_TRUE(forest.fallArea_mc.shapeContains(forest.goldPanda_mc.position()));
        walked += moved;
    }
    // At 0.5 a frame, 1500 means that it moved in more than 3000 of the 3600 frames. The range for
    // the rustling is wide because it is drawn at random.
    EXPECT_GT(walked, 1500);
    EXPECT_NEAR(std::ranges::count(host().takeSounds(), "BushSound"), 50, 20);
}

TEST_F(VisitorsTest, OnePressCatchesTheGoldenPandaAndASecondDropsIt)
{
    auto& forest = addForest();
    auto& gold = forest.goldPanda_mc;
    // The fractions are there to show that the drop is reported in whole numbers, cut and not
    // rounded: 130 and 580.
    gold.setPosition({130.7, 580.7});
    // A golden panda that hasn't been set yet ignores the press.
    forest._tapDown(gold.position());
    EXPECT_THAT(scene().takeCalls(), IsEmpty());

    forest.setGoldPanda();
    forest._tapDown(gold.position());
    EXPECT_THAT(scene().takeCalls(), ElementsAre("caught"));
    frames(16);
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    frames(1);
    EXPECT_THAT(host().takeSounds(), ElementsAre("GoldGetSound"));
    // However long it is left, the caught panda waits on frame 65 for the second press.
    frames(100);
    step(forest, 10);
    EXPECT_EQ(gold._in().frame(), 65);

    forest._tapDown(gold.position());
    EXPECT_THAT(scene().takeCalls(), ElementsAre("dropped 130 580"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("BushSound"));
    EXPECT_FALSE(gold._isActive());
}

TEST_F(VisitorsTest, ANewForestBringsBackTheGoldenPandaOfTheScenesState)
{
    // The state is read when a forest is built, so each case needs a new one.
    scene().gold = FieldHost::GOLDPANDA_TIME_STAT_SET;
    EXPECT_EQ(addForest().goldPanda_mc.stat(), GoldPanda1::STAT_GASAGOSO);
    scene().gold = FieldHost::GOLDPANDA_TIME_STAT_STARTTAIKI;
    EXPECT_EQ(addForest().goldPanda_mc.stat(), GoldPanda1::STAT_TOUJOU);
    // With the golden panda already active in the scene, the new forest doesn't show it a second
    // time and reports the catch instead.
    scene().goldPandaActive = true;
    EXPECT_FALSE(addForest().goldPanda_mc._isActive());
    EXPECT_THAT(scene().takeCalls(), ElementsAre("caught"));
}

TEST_F(VisitorsTest, TheDroppedGoldenPandaSitsOutAFeverAndThenStartsTheGoldTime)
{
    auto& ground = addGround();
    auto& gold = ground.goldPanda_mc;
    scene().fever = FieldHost::FEVER_STAT_RESULT;
    ground.setFallGoldPanda(130, 500);
    const int steps = stepsUntil(ground, [&] { return gold.stat() == GoldPanda2::STAT_SIT; });
    // It falls 8 a step and stops at the first height inside the put area, so the height one step
    // earlier must still be outside.
    EXPECT_EQ(gold.y(), 500 + 8 * steps);
    EXPECT_TRUE(ground.hitTestPoint_putArea(130, toInt(gold.y())));
    EXPECT_FALSE(ground.hitTestPoint_putArea(130, toInt(gold.y()) - 8));
    EXPECT_THAT(host().takeSounds(), ElementsAre("GoldFallSound"));
    // During the fever's result the panda sits on frame 1, however many frames pass.
    step(ground);
    frames(100);
    EXPECT_EQ(gold._in().frame(), 1);

    scene().fever = FieldHost::FEVER_STAT_SET;
    step(ground);
    // The gold time starts on frame 68 after the fever has ended. The extra step in between
    // doesn't bring it forward, and 20 frames later the panda is gone.
    frames(67);
    step(ground);
    EXPECT_THAT(scene().takeCalls(), IsEmpty());
    frames(1);
    EXPECT_THAT(scene().takeCalls(), ElementsAre("goldTime"));
    frames(19);
    EXPECT_TRUE(gold._isActive());
    frames(1);
    EXPECT_FALSE(gold._isActive());
}

TEST_F(VisitorsTest, APressedKoalaTurnsTheTutorialsPageOrElseRetreats)
{
    auto& forest = addForest();
    auto& koala = forest.koara_mc;
    // The position is at the koala's feet, so the press goes 40 higher, onto its body.
    const Point onKoala = koala.position() - Point{0, 40};
    forest.setKoara();
    forest._tapDown(onKoala);
    EXPECT_THAT(scene().takeCalls(), ElementsAre("Koara"));
    EXPECT_EQ(koala.stat(), Koara::STAT_TOUJOU);

    game().stm->setTutoStat(Pro::TUTO_STAT_END);
    forest._tapDown(onKoala);
    frames(25);
    // The retreat takes 26 frames. Asking for it again on frame 25 must not start it over, so one
    // more frame ends it.
    forest.delKoara();
    EXPECT_EQ(koala.stat(), Koara::STAT_HIDE);
    frames(1);
    EXPECT_FALSE(koala._isActive());
    EXPECT_THAT(host().takeSounds(), ElementsAre("BushSound", "BushSound"));
}

TEST_F(VisitorsTest, AKoalaCalledBackFromItsRetreatStays)
{
    auto& forest = addForest();
    forest.setKoara();
    forest.delKoara();
    // The retreat is broken off before its frame 26. The 100 frames after the call back show that
    // its ending was cancelled too and doesn't remove the koala later.
    frames(20);
    forest.setKoara();
    frames(100);
    EXPECT_TRUE(forest.koara_mc.isShown());
}

} // namespace
} // namespace lunvasso
