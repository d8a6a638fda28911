/*
 * Checks the rules that depend on elapsed time: pandas coming out, appearance points wearing off
 * and bamboo growing. Most tests move the times at which the rules last ran, through catchUp(), or
 * send the game away, and so need not play through the hours; a frame then applies the whole gap
 * at once.
 */
#include "scene/SceneTest.h"

namespace lunvasso {
namespace {

struct TimeRulesTest : SceneTest {
    /// Runs one frame as if the rules had last run so long before it.
    void catchUp(double milliseconds)
    {
        // The coming frame adds 1000 / 22 ms, about 45.5, to the present time, so the rules find a
        // gap of the given length plus half a millisecond, which keeps rounding from making it too
        // short. A negative length puts the last run in the future.
        const double then = stm().nowTime() + 1000.0 / 22 - milliseconds - 0.5;
        stm().setLastSasaNumUpdateTime(then);
        stm().setLastToujouTime(then);
        stm().setLastToujouPointTime(then);
        frames();
    }
    int inTrees() { return game().cdm->getLastCharaNum(); }
};

TEST_F(TimeRulesTest, PandasComeOutAtThePaceOfBothLevelsAndSettle)
{
    play(quietSave().greenLv(2));
    catchUp(19'000); // 1.5 times the pace of one in 30 seconds.
    EXPECT_EQ(inTrees(), 0);
    // At one in 20 seconds, 41 seconds bring two pandas, which share one sound; the second left
    // over is dropped, as the last time becomes the present.
    catchUp(41'000);
    EXPECT_EQ(inTrees(), 2);
    EXPECT_EQ(timesHeard("BushSound"), 1);
    EXPECT_EQ(stm().lastToujouTime(), stm().nowTime());

    stm().setToujouPoint(3'500'000);
    // The forest's level still speeds this up by 1.5, to one in about 1.33 seconds, so 4.1 seconds
    // add three to the two already there.
    catchUp(4'100); // One in 2 seconds.
    EXPECT_EQ(inTrees(), 5);
    EXPECT_TRUE(framesUntil([&] { return shown("PandaA").size() == 5; }, 25));
}

TEST_F(TimeRulesTest, AppearancePointsWearOffAtEachLevelsOwnRate)
{
    play(quietSave());
    const auto rate = [&](int level) { return pro().getToujouPointReduce(level); };
    struct Case {
        int points;
        double elapsed;
        int left;
    };
    // Points do not fall below 0, and time running backwards leaves them alone. The 45 ms, about
    // one ordinary frame, are charged wholly at the rate of level 3, where they began.
    for (const Case& c : {
             Case{0, 1000, 0},
             Case{500'000, 1000, 500'000 - 1000 * rate(0)},
             Case{2'250'000, 45, 2'250'000 - 45 * rate(3)},
             // 100 ms use up the top level.
             Case{750'000 + 100 * rate(1), 1000, 750'000 - 900 * rate(0)},
             // What a level leaves over quickens the one below.
             Case{750'000 + 100 * rate(1) + 1, 1000, 750'001 - 900 * (rate(0) + 1)},
             Case{500'000, -60'000, 500'000},
         }) {
        stm().setToujouPoint(c.points);
        catchUp(c.elapsed);
        EXPECT_EQ(stm().toujouPoint(), c.left) << c.points << " after " << c.elapsed;
    }
}

TEST_F(TimeRulesTest, TheFieldStandsStillBehindADialogAndCatchesUpWhenItCloses)
{
    play(quietSave().sasaNum(10).inTree(0, 0));
    // Starts the bamboo's time here, so that the 35 seconds behind the dialog bring three at one
    // in 10 seconds, with 5 seconds over.
    stm().setLastSasaNumUpdateTime(stm().nowTime());
    tap(centreOf(*shown("PandaA").at(0)));
    const DisplayObject& falling = *shown("PandaFall").at(0);
    const double height = falling.y();

    tap(hud().help_btn);
    frames(framesIn(35));
    EXPECT_EQ(falling.y(), height);
    EXPECT_EQ(stm().sasaNum(), 10);
    EXPECT_EQ(inTrees(), 0);

    tap(Point{320, 500});
    frames();
    EXPECT_EQ(falling.y(), height + 8);
    EXPECT_EQ(stm().sasaNum(), 13);
    EXPECT_EQ(stm().lastSasaNumUpdateTime(), stm().nowTime()) << "the odd 5 seconds are dropped";
    EXPECT_EQ(inTrees(), 1);
}

TEST_F(TimeRulesTest, AfterAnyAbsenceBambooAndForestAreFullAndThePointsAreGone)
{
    constexpr double day = 86'400'000;
    // From 30 days on, the absence in milliseconds, 2,592,000,000, no longer fits a 32-bit signed
    // integer.
    for (const double absence : {day, 30 * day, 365 * day, 1e6 * day}) {
        SCOPED_TRACE(absence / day);
        play(quietSave().greenLv(9).sasaNum(5).toujouPoint(3'700'000));
        host().away(absence);
        awaitScene();
        frames(2);
        EXPECT_EQ(stm().sasaNum(), 200);
        EXPECT_EQ(inTrees(), 34);
        EXPECT_EQ(stm().toujouPoint(), 0);
        EXPECT_EQ(timesHeard("BushSound"), 0) << "pandas come quietly behind the title";
    }
}

TEST_F(TimeRulesTest, BambooSproutsOnTheGroundAndAPandaThatEatsItAddsToTheStock)
{
    play(quietSave().sasaNum(0));
    EXPECT_TRUE(shown("Sasa").empty());
    // 6600 frames are 300 seconds at 22 frames a second.
    ASSERT_TRUE(framesUntil([&] { return !shown("Sasa").empty(); }, 6601));

    const Point spot = shown("Sasa").at(0)->position();
    game().cdm->registerCharaData(900, 0, CharaStat::CHARA_STAT_B);
    scene().charaField2.setChara(900, toInt(spot.x) + 30, toInt(spot.y), true);
    stm().setSasaNum(0);
    // With the last growth set far ahead, ordinary growth cannot supply the bamboo that is
    // awaited; it has to come from the panda placed 30 beside the sprout.
    stm().setLastSasaNumUpdateTime(stm().nowTime() + 1e6);
    ASSERT_TRUE(framesUntil([&] { return stm().sasaNum() == 1; }));
    EXPECT_TRUE(hud().footer.child("addSasa_mc").isShown());
    EXPECT_EQ(textOf(hud().footer, "addSasa_mc/_in/_text"), "+1");
    EXPECT_EQ(stm().lastSasaNumUpdateTime(), stm().nowTime());
}

} // namespace
} // namespace lunvasso
