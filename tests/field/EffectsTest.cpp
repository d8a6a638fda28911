/*
 * Pins down how long each effect lives, how it moves and fades, and that it can be used again. An
 * effect is set, stepped by hand and then counted until it frees itself, so the expected numbers
 * are steps and not frames of the game. The last test puts the layers over a target and checks
 * that a press still reaches it.
 */
#include "FieldTest.h"

#include "field/air/PandaFall.h"
#include "field/effects/FeverPointEffect.h"
#include "field/effects/MoneyEffect.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;

using EffectsTest = FieldTest;

TEST_F(EffectsTest, TimelineEffectsLiveByTheirFrameCounts)
{
    const auto lifeOf = [](auto& effect) {
        effect._set(10, 20);
        step(effect, 2);
        EXPECT_TRUE(effect.isVisible());
        // The 2 steps already taken belong to the life, since stepsUntilFree() counts from 1
        // again.
        const int life = 2 + stepsUntilFree(effect);
        EXPECT_FALSE(effect.isVisible());
        return life;
    };
    auto& smoke = add<KemuriEffect>();
    auto& leaves = add<LeafEffect>();
    auto& birds = add<BirdLeafEffect>();
    auto& bush = add<BushEffect>();
    for (int use = 0; use < 2; ++use) {
        EXPECT_EQ(lifeOf(smoke), smoke.frameCount() + 1);
        EXPECT_EQ(lifeOf(leaves), leaves.frameCount());
        EXPECT_EQ(lifeOf(birds), 3 * birds.frameCount());
        EXPECT_EQ(lifeOf(bush), bush.child<Clip>("_in").frameCount());
    }

    EXPECT_TRUE(leaves._set(1, 2));
    // An effect still in use refuses a second start and keeps its place.
    EXPECT_FALSE(leaves._set(3, 4));
    EXPECT_EQ(leaves.position(), (Point{1, 2}));
}

TEST_F(EffectsTest, ABambooLeafFadesFrom400AndEndsAt550)
{
    auto& leaf = add<SasaEffect>();
    leaf._set(100, 0);
    // Fixes the starting height, whatever _set() has made of it.
    leaf.setY(0);
    step(leaf, 80);
    EXPECT_EQ(leaf.y(), 400);
    EXPECT_EQ(leaf.alpha(), 1);
    // 5 a step brings the leaf to 475, halfway from 400 to 550. Step 110 reaches 550 exactly and
    // the leaf is still active; step 111 ends it.
    step(leaf, 15);
    EXPECT_NEAR(leaf.alpha(), 0.5, 1e-9);
    EXPECT_EQ(stepsUntilFree(leaf), 16);
    EXPECT_EQ(leaf.cnt(), 111);
}

TEST_F(EffectsTest, AnAmountRisesUntilItIsToldToFadeAndEnds23StepsLater)
{
    auto& amount = add<MoneyEffect>();
    amount._set(305, 320, 740);
    EXPECT_EQ(amount.stageBounds().centre(), (Point{320, 700}));
    step(amount, 100);
    EXPECT_EQ(amount.stageBounds().centre(), (Point{320, 450}));
    EXPECT_EQ(amount.alpha(), 1);

    amount.setFadeout();
    step(amount, 11);
    // Asking again must not restart the fade: 11 steps are done and 12 remain, 23 in all.
    amount.setFadeout();
    EXPECT_NEAR(amount.alpha(), 0.5, 1e-9);
    EXPECT_EQ(stepsUntilFree(amount), 12);
    EXPECT_THAT(scene().takeCalls(), ElementsAre("moneyGone"));
    // Nor may it bring back an amount that has ended.
    amount.setFadeout();
    EXPECT_FALSE(amount._isActive());
}

TEST_F(EffectsTest, FeverPointsGrowHoldAndFadeIn26StepsAlsoWhenReused)
{
    auto& points = add<FeverPointEffect>();
    points._set(9, 0, 0);
    // Leaves the first use half faded, so the second has to reset scale, alpha and count.
    step(points, 22);
    points._set(46, 200, 300);
    EXPECT_EQ(points.position(), (Point{200, 260}));
    EXPECT_EQ(std::abs(points.rotation()), 7);

    const struct {
        int steps;
        double scale, alpha;
    } course[] = {{0, 0.5, 1}, {6, 1.8, 1}, {7, 1.3, 1}, {19, 1.3, 1}, {22, 1.3, 0.5}};
    for (const auto& [steps, scale, alpha] : course) {
        // The table counts steps from the start, and cnt() turns that into the steps still to go.
        // This needs _set() to put cnt() back to 0.
        step(points, steps - points.cnt());
        EXPECT_NEAR(points.scaleY(), scale, 1e-9) << steps;
        EXPECT_NEAR(points.alpha(), alpha, 1e-9) << steps;
    }
    EXPECT_EQ(22 + stepsUntilFree(points), 26);
}

TEST_F(EffectsTest, NothingOnTheFieldSwallowsAPress)
{
    auto& below = scene().addChild(library().make("BoxPanda"));
    below.setPosition({320, 740});
    addForest();
    addGround().setChara(record(CHARA_STAT_FALL), 320, 780);
    add<PandaFall>()._set(record(CHARA_STAT_FALL), 320, 780, 800);
    // Amounts and points are drawn 40 above the given place, so 790 centres both on the tested
    // point at 750.
    add<MoneyEffect>()._set(888, 320, 790);
    add<FeverPointEffect>()._set(888, 320, 790);
    EXPECT_EQ(&stage().targetAt({320, 750}), &below);
}

} // namespace
} // namespace lunvasso
