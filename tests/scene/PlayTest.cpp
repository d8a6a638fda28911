/*
 * Plays the forest by touch and checks what becomes of the pandas: they drop from the trees, land,
 * are carried in a bunch or swiped away, and end in the box as coins. A test hands a prepared save
 * to play(), which starts the game on it, then mixes touches with runs of frames and waits with
 * framesUntil where the moment is not fixed. Results are read from the counts by CharaStat, from
 * stm() and from the texts on the bars.
 */
#include "field/FieldGeometry.h"
#include "field/air/PandaStick.h"
#include "field/air/PandaTsumami.h"
#include "field/effects/MoneyEffect.h"
#include "scene/SceneTest.h"

#include <set>

namespace lunvasso {
namespace {

using enum CharaStat;

// A press here catches no panda, so it can begin a swipe; it also lies off the bamboo button, so a
// finger moved here rolls off that.
constexpr Point openSky{320, 120};

struct PlayTest : SceneTest {
    /// Stands the ground pandas in a row from there, far enough from the box.
    std::vector<DisplayObject*> lineUp(Point first, double spacing)
    {
        auto pandas = shown("PandaB");
        // The first panda stands exactly at the given point and each next one a spacing further
        // right. Spacings of 1 to 3 make a heap, 100 leaves room to touch them one by one.
        for (DisplayObject* panda : pandas) {
            panda->setPosition(first);
            first.x += spacing;
        }
        return pandas;
    }

    std::vector<MoneyEffect*> coinNumbers()
    {
        std::vector<MoneyEffect*> numbers;
        // Inactive numbers stay among the scene's children, so being a child is not enough to
        // count as a number on show.
        for (const auto& child : scene().children()) {
            if (auto* number = dynamic_cast<MoneyEffect*>(child.get());
                number && number->_isActive())
                numbers.push_back(number);
        }
        return numbers;
    }
};

TEST_F(PlayTest, ATapOrASwipeDropsTreePandasOntoTheGround)
{
    play(quietSave().inTree(0, 0).inTree(0, 1).inTree(0, 2));
    const auto pandas = shown("PandaA");
    ASSERT_EQ(pandas.size(), 3U);
    EXPECT_EQ(textOf(hud().header, "num_text") + "/" + textOf(hud().header, "num_text2"), "3/4");

    // A move without a press must drop nothing. The later swipe starts in the sky and takes the
    // other two pandas merely by passing over them, which brings the count from 1 to 3.
    move(centreOf(*pandas[0]));
    EXPECT_EQ(countOf(CHARA_STAT_FALL), 0) << "no finger is down";
    tap(centreOf(*pandas[0]));
    EXPECT_EQ(countOf(CHARA_STAT_FALL), 1);
    press(openSky);
    move(centreOf(*pandas[1]));
    move(centreOf(*pandas[2]));
    release(openSky);
    EXPECT_EQ(countOf(CHARA_STAT_FALL), 3);

    ASSERT_TRUE(framesUntil([&] { return countOf(CHARA_STAT_B) == 3; }, 100));
    EXPECT_EQ(textOf(hud().header, "num_text"), "0");
    // Landing pays nothing; coins come when a panda goes into the box.
    EXPECT_EQ(stm().money(), 0);
}

TEST_F(PlayTest, DroppedPandasRollThenWalkAndDozeAndAHeapOfThemSpreadsOut)
{
    play(quietSave().inTree(0, 0).inTree(0, 1).inTree(0, 2).inTree(0, 3));
    for (const DisplayObject* panda : shown("PandaA"))
        tap(centreOf(*panda));
    std::set<ActStat> seen;
    // Looks after each single frame, since a state that begins and ends between two looks would be
    // missed.
    const auto watch = [&](int count) {
        for (; count > 0; --count) {
            frames();
            for (DisplayObject* panda : shown("PandaB"))
                seen.insert(dynamic_cast<PandaB&>(*panda).actStat());
        }
    };
    watch(100);
    // The four stand at x 120, 123, 126 and 129, so at the start each is within 15 of all the
    // others.
    const auto pandas = lineUp({120, 760}, 3);
    ASSERT_EQ(pandas.size(), 4U);
    watch(framesIn(180));

    for (const ActStat act : {ACT_STAT_KORON_END, ACT_STAT_WALK, ACT_STAT_SLEEPY1})
        EXPECT_TRUE(seen.contains(act)) << act;
    for (const DisplayObject* panda : pandas) {
        // One comparison covers both cases: a panda is at distance 0 from itself, so that must be
        // true, and for two different pandas it must be false.
        for (const DisplayObject* other : pandas)
            EXPECT_EQ(isWithin(other->position() - panda->position(), 15), other == panda);
    }
}

TEST_F(PlayTest, ACarriedBunchHoldsTwoToAPandaAndPaysEachSpeciesItsCoins)
{
    // Seven pandas of three species, with species 2 at three stars, so that a wrong species or
    // star count would change the sum of coins. The 7 coins at the start show that earnings are
    // added to what is there.
    play(quietSave().money(7).meet(1, 2).stars(2, 3).onGround(0, 2).onGround(1, 2).onGround(2, 3));
    const auto pandas = lineUp({80, 760}, 2);
    press(centreOf(*pandas[0]));
    ASSERT_EQ(countOf(CHARA_STAT_TSUMAMI), 1);
    // Back and forth over the heap, which the finger alone must not send to the box.
    for (int frame = 0; frame < 200 && countOf(CHARA_STAT_B) > 0; ++frame) {
        // The finger sweeps x from 40 to 154 every 20 frames and y from 640 to 785 every 30, so
        // its path repeats after 60 frames and crosses the heap on different lines.
        move({40.0 + frame % 20 * 6, 640.0 + frame % 30 * 5});
        frames();
    }
    // One of the seven is held by the finger, which leaves six to cling on.
    ASSERT_EQ(countOf(CHARA_STAT_STICK), 6);
    // Counts the pandas hanging on each carrier; a carrier's entry starts at 0 when it is first
    // looked up, so a third panda on the same one would give 3 and fail.
    std::map<const DisplayObject*, int> loads;
    for (DisplayObject* panda : shown("PandaStick"))
        EXPECT_LE(++loads[dynamic_cast<PandaStick&>(*panda).getStickTarget()], 2);

    move(box().position());
    frames(40);
    EXPECT_EQ(stm().money(), 7) << "nothing is drawn in while the finger holds on";
    release(box().position());
    // The records run empty when the last panda has been taken in, so the sums below are read
    // after the whole bunch is paid.
    ASSERT_TRUE(framesUntil([&] { return game().cdm->records().empty(); }, 100));

    const double expected = 7 + 2 * pro().getCharaPoint(0, 0) + 2 * pro().getCharaPoint(1, 0) +
                            3 * pro().getCharaPoint(2, 3);
    EXPECT_EQ(stm().money(), expected);
    EXPECT_EQ(textOf(hud().header, "money_text"), std::to_string(toInt(expected)));
    EXPECT_EQ(stm().totalCharaNum(), 7);
    EXPECT_EQ(stm().getCharaTotalNum(2), 3);
}

TEST_F(PlayTest, ABunchLetGoFarAwayFollowsItsLeaderIntoTheBox)
{
    play(quietSave().onGround(0, 3));
    const auto pandas = lineUp({60, 700}, 1);
    press(centreOf(*pandas[0]));
    ASSERT_TRUE(framesUntil([&] { return countOf(CHARA_STAT_STICK) == 2; }, 10));
    // The finger lets go up here and not over the box, so the three must find their own way there.
    move({20, 200});
    frames(30);
    release({20, 200});
    EXPECT_TRUE(framesUntil([&] { return stm().totalCharaNum() == 3; }, 60));
}

TEST_F(PlayTest, TheCarriedPandaGlidesWithinTheFieldAndIsLetGoOverTheBanner)
{
    play(quietSave().onGround(0));
    press(centreOf(*lineUp({100, 700}, 0).at(0)));
    const PandaTsumami& carried = scene().carrying.charaDrag_mc;
    move({200, 400});
    frames();
    // One frame takes x from 100 to 120, a fifth of the way to the finger at 200: the panda glides
    // after the finger and does not jump to it.
    EXPECT_EQ(carried.position(), (Point{120, 650}));

    const Point onBanner = centreOf(stage().child("ad_banner"));
    move(onBanner);
    // The glide needs many frames to settle, hence the long wait and the small tolerance. The
    // panda stops at the footer's edge although the finger is on the banner.
    frames(60);
    EXPECT_NEAR(carried.y(), hud().footer.y(), 0.01);
    release(onBanner);
    EXPECT_TRUE(framesUntil([&] { return stm().totalCharaNum() == 1; }, 40));
}

TEST_F(PlayTest, ASwipeSendsGroundPandasStraightToTheBox)
{
    play(quietSave().onGround(0, 2));
    const auto pandas = lineUp({60, 700}, 100);
    // Starting in the sky makes this a swipe; a press on a panda itself would pick it up to be
    // carried.
    press(openSky);
    for (const DisplayObject* panda : pandas)
        move(centreOf(*panda));
    EXPECT_TRUE(framesUntil([&] { return stm().totalCharaNum() == 2; }, 40));
}

TEST_F(PlayTest, ALandingOnACrowdedGroundSendsAnotherPandaToTheBox)
{
    // The newcomer is of species 1 and the twenty on the ground are of species 0, so the total of
    // species 0 tells that one of the others left and not the one that landed.
    play(quietSave().meet(1).onGround(0, 20).inTree(1, 0));
    tap(centreOf(*shown("PandaA").at(0)));
    ASSERT_TRUE(framesUntil([&] { return stm().totalCharaNum() == 1; }, 150));
    EXPECT_EQ(stm().getCharaTotalNum(0), 1);
    EXPECT_EQ(countOf(CHARA_STAT_B), 20);
}

TEST_F(PlayTest, NeitherACoinNumberNorAFallingPandaNorTheTipTakesAPress)
{
    play(quietSave().inTree(0, 0));
    tap(centreOf(*shown("PandaA").at(0)));
    scene().addCharaInBox(0);
    frames(3);
    for (const DisplayObject* object : std::initializer_list<const DisplayObject*>{
             coinNumbers().at(0), shown("PandaFall").at(0), &hud().yindaoTips,
             &hud().header.child("money_text")}) {
        // A hidden object would let the press through anyway and prove nothing, so each must be on
        // show first.
        ASSERT_TRUE(object->isShown());
        EXPECT_EQ(&stage().targetAt(centreOf(*object)), &scene().tapArea_mc) << object->className();
    }
}

TEST_F(PlayTest, CoinNumbersStackAboveTheBoxAndTheOldestMakesWay)
{
    play(quietSave());
    // The first five numbers begin on frames of their own, and the other MONEY_EFF_NUM share one
    // frame. The surplus must therefore replace the five oldest, and after one more frame those
    // that remain have a cnt of 1.
    for (int count = 0; count < Earnings::MONEY_EFF_NUM + 5; ++count) {
        scene().addCharaInBox(0);
        frames(count < 5 ? 1 : 0);
    }
    frames();
    auto numbers = coinNumbers();
    ASSERT_EQ(std::ssize(numbers), Earnings::MONEY_EFF_NUM);
    std::ranges::sort(numbers, {}, &MoneyEffect::y);
    for (std::size_t index = 1; index < numbers.size(); ++index) {
        EXPECT_EQ(numbers[index]->cnt(), 1);
        // Sorted from the top down, each number must end before the next begins; 1e-9 allows for
        // rounding.
        EXPECT_LE(numbers[index - 1]->y() + numbers[index]->height(), numbers[index]->y() + 1e-9);
    }
    EXPECT_TRUE(framesUntil([&] { return coinNumbers().empty(); }, 200));
}

TEST_F(PlayTest, ARestartBringsBackThePandasInTheTreesAndOnTheGround)
{
    play(quietSave().inTree(0, 0).inTree(0, 3).onGround(0));
    tap(centreOf(*shown("PandaA").at(0)));
    // The panda tapped out of its tree now counts as one on the ground, so after the restart there
    // is one in the trees and two below.
    ASSERT_TRUE(framesUntil([&] { return countOf(CHARA_STAT_B) == 2; }, 100));
    frames();
    resume();
    EXPECT_EQ(shown("PandaA").size(), 1U);
    EXPECT_EQ(shown("PandaB").size(), 2U);
}

TEST_F(PlayTest, TheHeldBambooButtonFeedsEveryFifthFrameAndMovesBothGauges)
{
    play(quietSave().sasaNum(100));
    Footer& footer = hud().footer;
    const double barX = footer.child("toujou_gauge/_in").x();
    const double barHeight = footer.child("sasa_mc/gauge/_in").height();

    press(footer.sasa_mc);
    // The press itself feeds one, and holding feeds another on frames 5, 10 and so on. After 49
    // frames that makes 1 + 9, leaving 90 of 100; the 50th frame feeds the next and leaves 89.
    EXPECT_EQ(stm().sasaNum(), 99);
    EXPECT_EQ(stm().toujouPoint(), 25'000);
    frames(49);
    EXPECT_EQ(stm().sasaNum(), 90);
    frames();
    EXPECT_EQ(textOf(footer, "count_text"), "89/200");
    EXPECT_GT(footer.child("toujou_gauge/_in").x(), barX + 60);
    EXPECT_NEAR(footer.child("sasa_mc/gauge/_in").height(), barHeight * 0.89, 0.01);

    move(openSky);
    // Twenty more frames on the button would have fed four.
    frames(20);
    EXPECT_EQ(stm().sasaNum(), 89) << "rolling off the button lets go of it";
    EXPECT_EQ(footer.sasa_mc.frame(), 1);
}

TEST_F(PlayTest, FeedingStopsShortOfTheTopAndWhenTheButtonIsLetGoWhileLocked)
{
    play(quietSave().sasaNum(3));
    const Point button = pointOn(hud().footer.sasa_mc);
    // Each bamboo adds 25,000 points. The first tap gives 3,725,000; the second would reach
    // 3,750,000 and is refused, so it costs no bamboo either.
    stm().setToujouPoint(3'700'000);
    tap(button);
    tap(button);
    EXPECT_EQ(stm().toujouPoint(), 3'725'000);
    EXPECT_EQ(stm().sasaNum(), 2);

    stm().setToujouPoint(0);
    // The press takes the stock from 2 to 1 and the fifth frame takes the last, so the lock is up
    // by the tenth. Bamboo grows back one in 10 seconds, and 11 seconds bring exactly one.
    press(button);
    frames(10);
    ASSERT_TRUE(hud().footer.child("sasa_lock_mc").isShown());
    release(button);
    frames(framesIn(11));
    EXPECT_EQ(stm().sasaNum(), 1) << "the bamboo that has grown back is not fed";
}

} // namespace
} // namespace lunvasso
