/*
 * Runs pandas on the ground through act patterns and measures what they do step by step. A test
 * installs a single pattern, settles a panda at a known place, queues the random draws it will
 * use, and then counts steps until an act, a frame or a direction changes. The pattern must be
 * installed before the panda is settled. Later tests add neighbours or bamboo, which override the
 * pattern until the panda is left alone again.
 */
#include "FieldTest.h"

#include "state/Pro.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class GroundPandaTest : public FieldTest {
protected:
    /// Takes all pandas off the ground, and leaves the game this one act pattern.
    void usePattern(const std::string& rows)
    {
        // The pandas go first, so that none is left acting on a pattern whose table is about to be
        // removed.
        for (PandaB* panda : active<PandaB>(ground))
            panda->_del();
        package->remove("tables/ActPatternTable/");
        package->put("tables/ActPatternTable/only.txt", rows);
        // The tables are read again here; until then the game would keep the patterns it had
        // loaded before.
        game().pro->_init();
    }
    /// A panda that has just started the first row of its pattern.
    PandaB& settle(int x = 200, int y = 750)
    {
        // The last argument puts the panda down already settled, without a landing roll. The one
        // step then starts the first row, so a test's own count begins one step into that row.
        PandaB& panda = *ground.setChara(record(CHARA_STAT_B), x, y, true);
        step(panda);
        return panda;
    }
    Sasa& growBamboo(int number, Point place)
    {
        // Calling this again for the same number moves that spot, which lets a test try one offset
        // after another.
        auto& spot = ground.child<Sasa>("sasa" + std::to_string(number));
        spot.setPosition(place);
        spot._set();
        return spot;
    }

    static const Clip& steppedClip(const PandaB& panda) { return panda.child<Clip>("_in/_in/_in"); }
    static int stepsUntilAct(PandaB& panda, ActStat act)
    {
        return stepsUntil(panda, [&] { return panda.actStat() == act; });
    }
    static void expectMove(PandaB& panda, Point move)
    {
        // Measures the move of exactly one step. The tolerance lets 0.21213 stand for 0.3 divided
        // by the square root of 2.
        const Point before = panda.position();
        step(panda);
        EXPECT_NEAR(panda.x() - before.x, move.x, 1e-4);
        EXPECT_NEAR(panda.y() - before.y, move.y, 1e-4);
    }

    CharaField2& ground = addGround();
};

TEST_F(GroundPandaTest, ARowLastsItsSecondsAndOneFrame)
{
    // A row holds seconds, act and direction. Each second is 22 steps, and one more step ends the
    // row: 2 seconds take 2 x 22 + 1 = 45, and 0 seconds take 1. A length of -1 is drawn at
    // random, from 10 seconds (221) up to 30 (661). After the last row the pattern starts again,
    // which the second pass of the loop relies on.
    usePattern("2,SIT,DOWN_RIGHT\n0,WALK,\n1,KORON_START,\n-1,PUT,DOWN\n");
    auto& panda = settle();
    EXPECT_EQ(panda.child("_in").scaleX(), -1);
    // A panda put down settled shows its pose played out, not from the start.
    EXPECT_EQ(steppedClip(panda).frame(), steppedClip(panda).frameCount());
    for (const auto& [draw, length] : {std::pair{0.0, 221}, {0.9999, 661}}) {
        EXPECT_EQ(stepsUntilAct(panda, ACT_STAT_WALK), 45);
        // The WALK row names no direction, so the panda keeps facing right from the row before.
        // The same side is mirrored in the sitting art but not in the walking art.
        EXPECT_EQ(panda.direction(), DIRECTION_RIGHT);
        EXPECT_EQ(panda.child("_in").scaleX(), 1);
        // Queued before PUT begins, because the length of a row is drawn when it starts.
        random().queue({draw});
        EXPECT_EQ(stepsUntilAct(panda, ACT_STAT_PUT), 1 + 23) << "a row with no act walks on";
        EXPECT_EQ(panda.direction(), DIRECTION_LEFT);
        EXPECT_EQ(stepsUntilAct(panda, ACT_STAT_SIT), length);
    }
}

TEST_F(GroundPandaTest, TheLandingRollSuitsTheFirstActAndRests44Frames)
{
    // The landing roll has three variants, chosen by the first act of the pattern, so that the
    // panda ends in a pose that leads into it.
    const std::pair<std::string, int> variants[] = {
        {"SIT", 1}, {"WALK", 2}, {"WALK_RANDOM", 1}, {"SLEEP", 3}, {"SLEEPY4", 3}, {"SLEEPY1", 1}};
    for (const auto& [act, variant] : variants) {
        usePattern("5," + act + ",\n");
        PandaB& panda = *ground.setChara(record(CHARA_STAT_FALL), 200, 750);
        panda.act_fall();
        EXPECT_EQ(panda.child<Clip>("_in/_in").frame(), variant) << act;
        const int roll = steppedClip(panda).frameCount();
        // The roll plays once through and its last pose is then held for 44 steps before the
        // pattern takes over.
        EXPECT_EQ(stepsUntil(panda, [&] { return panda.actStat() != ACT_STAT_KORON_END; }),
                  roll + 44);
    }
}

TEST_F(GroundPandaTest, ADozeShowsItsFirstFrameTwiceInEachLoop)
{
    const struct {
        std::string act;
        int length;
        double draw;
        int period;
    } dozes[] = {{"SLEEPY1", 6, 0, 13}, {"SLEEPY2", 3, 0.99, 25}, {"SLEEPY3", 6, 0, 13},
                 {"SLEEPY4", 9, 0, 13}, {"SLEEP", 6, 0, 37},      {"SLEEP", 6, 0.99, 49}};
    for (const auto& [act, length, draw, period] : dozes) {
        // The SIT row of 0 seconds is over after one step, so the doze and its draw begin on the
        // step taken below.
        usePattern("0,SIT,\n600," + act + ",\n");
        auto& panda = settle();
        random().queue({draw});
        step(panda);
        const Clip& pose = steppedClip(panda);
        const int first = pose.frameOf("FRAME_" + act);
        const auto stepsTo = [&](int frame) {
            return stepsUntil(panda, [&] { return pose.frame() == frame; });
        };
        // For SLEEPY1 the stretches are 26, then 4 x 13 = 52, then 13, which makes 91 steps for a
        // loop of 6 frames, or 7 periods.
        EXPECT_EQ(stepsTo(first + 1), 2 * period) << act;
        EXPECT_EQ(stepsTo(first + length - 1), (length - 2) * period) << act;
        EXPECT_EQ(stepsTo(first), period) << act;
        EXPECT_EQ(stepsTo(first + 1), 2 * period) << act;
    }
}

TEST_F(GroundPandaTest, ARandomWalkTurnsByOneDirectionAfter23To221Frames)
{
    usePattern("0,WALK,UP\n600,WALK_RANDOM,DOWN\n");
    auto& panda = settle();
    // The first turn starts from the UP of the previous row, and the DOWN in the random row has no
    // say. From there the panda goes to UP_LEFT, back to UP and on to UP_RIGHT, one neighbouring
    // direction at a time. The stretches last 1 and 10 seconds: 22 + 1 = 23 and 220 + 1 = 221.
    random().queue({0, 0, 0.99999, 0.9, 0.5, 0.9});
    step(panda);
    EXPECT_EQ(panda.direction(), DIRECTION_UP_LEFT);
    EXPECT_EQ(stepsUntil(panda, [&] { return panda.direction() == DIRECTION_UP; }), 23);
    EXPECT_EQ(stepsUntil(panda, [&] { return panda.direction() == DIRECTION_UP_RIGHT; }), 221);
}

TEST_F(GroundPandaTest, AWalkSlidesAlongTheEdgesOfTheArea)
{
    // A walk covers 0.3 a step, so each part of a diagonal is 0.3 / 1.41421. When an edge stops
    // one part, the other keeps this value and isn't raised to 0.3.
    constexpr double diagonal = 0.21213;
    const struct {
        std::string direction;
        int x, y;
        Point move;
    } walks[] = {{"LEFT", 200, 750, {-0.3, 0}},
                 {"DOWN_RIGHT", 630, 750, {diagonal, diagonal}},
                 {"DOWN_RIGHT", 631, 750, {0, diagonal}},
                 {"LEFT", 631, 750, {-0.3, 0}},
                 {"UP_LEFT", 9, 750, {0, -diagonal}},
                 {"DOWN_LEFT", 200, 901, {-diagonal, 0}},
                 {"UP_RIGHT", 200, ground.AREA_TOP() - 1, {diagonal, 0}}};
    for (const auto& [direction, x, y, move] : walks) {
        SCOPED_TRACE(direction + " at " + std::to_string(x));
        usePattern("600,WALK," + direction + "\n");
        auto& panda = settle(x, y);
        // The step inside settle() has already moved the walker, so it is put back exactly on the
        // limit under test.
        panda.setPosition({x * 1.0, y * 1.0});
        expectMove(panda, move);
    }
}

TEST_F(GroundPandaTest, AWalkerEdgesAwayFromANeighbourUnlessAThirdIsInTheWay)
{
    usePattern("600,WALK,DOWN\n");
    auto& panda = settle();
    panda.setPosition({200, 750});
    // The neighbour is 15 below, so the panda drops its walk down and backs off by 0.5 straight
    // up.
    ground.setChara(record(CHARA_STAT_FALL), 200, 765);
    expectMove(panda, {0, -0.5});

    panda.setY(750);
    // The third panda is 15 to the right and 20 up, in the way of that retreat. The panda then
    // stands still unless a draw from 1 to 48 gives 1. In that case it moves one whole unit
    // straight away from the third: (-15, 20) / 25 = (-0.6, 0.8).
    ground.setChara(record(CHARA_STAT_FALL), 215, 730);
    random().queueBetween(1, 48, 2);
    expectMove(panda, {0, 0});
    random().queueBetween(1, 48, 1);
    expectMove(panda, {-0.6, 0.8});
}

TEST_F(GroundPandaTest, BambooAheadIsPreferredThenTheNearestThenTheFirst)
{
    usePattern("600,SIT,\n");
    auto& panda = settle();
    Clip& art = panda.child<Clip>("_in");
    // The forager gets its own acts, apart from those of the panda, so the test can set the
    // heading without the pattern interfering.
    PandaActs acts(art, 1, DIRECTION_LEFT);
    SasaForager appetite(panda, acts);
    appetite._init(game(), scene(), ground);
    const auto grow = [&](int number, Point offset) {
        return &growBamboo(number, panda.position() + offset);
    };

    // Sight is a radius of 150: 90 and 120 give exactly 150, while 91 and 120 lie just outside.
    // Reach works the same way with 20, as 12 and 16 give 20 and 12 and 17 give more.
    grow(0, {91, 120});
    EXPECT_EQ(appetite.getTargetSasa(), nullptr);
    const Sasa* behind = grow(0, {90, 120});
    EXPECT_EQ(appetite.getTargetSasa(), behind);

    acts.act_walk(DIRECTION_UP);
    grow(1, {12, 17});
    EXPECT_EQ(appetite.getEatSasa(), nullptr);
    const Sasa* inReach = grow(1, {12, 16});
    EXPECT_EQ(appetite.getEatSasa(), inReach);

    // Walking up, spots 0 and 1 are behind, though spot 1 is the nearest of all. Of those ahead,
    // spot 2 is 120 away and spots 3 and 4 are both 100 away, so the lower number wins. A spot
    // exactly level with the panda counts as ahead.
    grow(2, {0, -120});
    const Sasa* level = grow(3, {-100, 0});
    grow(4, {0, -100});
    EXPECT_EQ(appetite.getTargetSasa(), level);
}

TEST_F(GroundPandaTest, APandaHurriesToBambooAndEatsItOnTheTwelfthFrame)
{
    // A pose that has played out must not keep a panda from its meal.
    for (const std::string act : {"SLEEP", "PUT"}) {
        SCOPED_TRACE(act);
        usePattern("600," + act + ",\n");
        auto& panda = settle();
        step(panda, 300);
        const Sasa& spot = growBamboo(0, {300, 750});
        step(panda, 2);
        // The hurry to a sprig is five times the walking speed of 0.3.
        expectMove(panda, {1.5, 0});
        ASSERT_GT(stepsUntil(panda, [&] { return panda.actMode() == ACT_MODE_EAT; }), 0);

        expectMove(panda, {0.3, 0});
        expectMove(panda, {0, 0});
        // The two measured steps above are already part of the meal, so they are added to the
        // count.
        EXPECT_EQ(2 + stepsUntil(panda, [&] { return !spot._isActive(); }), 12);
        EXPECT_THAT(scene().takeCalls(), ElementsAre("sasa 1"));
        EXPECT_THAT(host().takeSounds(), ElementsAre("EatSound"));
        EXPECT_EQ(panda.actMode(), ACT_MODE_AUTO);
        expectMove(panda, {0.3, 0});
    }
}

TEST_F(GroundPandaTest, OneSprigFeedsOnePandaAndTheOthersMoveOn)
{
    usePattern("600,SIT,\n");
    // Two pandas stand 15 from the sprig, within the reach of 20, and the third 110 away, within
    // sight. All of them go for it, but one meal is counted, and those left without walk on
    // although their pattern says SIT.
    const PandaB& second = settle(185, 750);
    const PandaB& late = settle(200, 640);
    settle(215, 750);
    growBamboo(0, {200, 750});
    step(ground, 16);
    EXPECT_THAT(scene().takeCalls(), ElementsAre("sasa 1"));
    for (const PandaB* panda : active<PandaB>(ground))
        EXPECT_EQ(panda->actMode(), ACT_MODE_AUTO);
    EXPECT_EQ(second.actStat(), ACT_STAT_WALK);
    EXPECT_EQ(late.actStat(), ACT_STAT_WALK);
}

TEST_F(GroundPandaTest, APandaSweptAwayFromItsMealLeavesTheSprig)
{
    usePattern("600,SIT,\n");
    auto& panda = settle();
    // The sprig is 10 away, so the meal starts within the five steps but is still far from its
    // twelfth frame.
    const Sasa& spot = growBamboo(0, {210, 750});
    step(panda, 5);
    ASSERT_EQ(panda.actMode(), ACT_MODE_EAT);
    panda.setKyuin(ground.mainPanda_mc);
    stepsUntilFree(panda);
    EXPECT_TRUE(spot._isActive());
    EXPECT_THAT(scene().takeCalls(), ElementsAre("inBox 0"));

    // The pool hands out the same object again. It must have forgotten the broken-off meal, and at
    // 290 from the sprig it can't see it either, so 20 steps, longer than a meal, must bring no
    // call.
    PandaB& next = settle(500, 750);
    ASSERT_EQ(&next, &panda);
    step(next, 20);
    EXPECT_EQ(next.actMode(), ACT_MODE_AUTO);
    EXPECT_THAT(scene().takeCalls(), IsEmpty());
}

} // namespace
} // namespace lunvasso
