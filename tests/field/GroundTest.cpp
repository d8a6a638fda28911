/*
 * Checks the ground field as a whole: its layout, the pandas it takes in, touches, the way into
 * the box, and its effects. Pandas come in through setChara() or setKyuinChara() with an id that
 * must already be recorded. The scene's agrees flag decides whether a drag, a menu or an
 * announcement goes through, so tests flip it to see both outcomes. Stepping the ground runs its
 * own bookkeeping as well as its pandas, while stepping a single panda leaves that bookkeeping
 * waiting.
 */
#include "FieldTest.h"

#include "state/StatusManager.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class GroundTest : public FieldTest {
protected:
    // Ids are given in the order of landing, from 0, and later checks refer to pandas by them.
    PandaB& land(int x, int y, int charaType = 0)
    {
        return *ground.setChara(record(CHARA_STAT_FALL, charaType), x, y);
    }

    CharaField2& ground = addGround();
};

TEST_F(GroundTest, TheLayoutSpreadsOverALargerScreen)
{
    // These must be set before the second ground is built, since the layout is spread at that
    // time. The ground from the fixture keeps the normal size for comparison.
    game().stdX = -120;
    game().displayWidth = 880;
    game().stdY = -100;
    const auto& larger = addGround();
    EXPECT_EQ(larger.AREA_LEFT(), -120);
    EXPECT_EQ(larger.AREA_RIGHT(), 760);
    EXPECT_EQ(larger.mainPanda_mc.y(), ground.mainPanda_mc.y() + 50);
    EXPECT_EQ(larger.centerArea_hitArea.y(), ground.centerArea_hitArea.y() + 50);

    // The spots spread out from the middle of the screen at the height of sasa0. Offsets grow by 1
    // + 120 / 640 = 1.1875 across and by 1 + 200 / 1120, about 1.179, down.
    const Point hub{320, ground.child("sasa0").y()};
    const Point before = ground.child("sasa7").position() - hub;
    const Point after = larger.child("sasa7").position() - hub;
    EXPECT_NEAR(after.x, before.x * (1 + 120 / 640.0), 1e-9);
    EXPECT_NEAR(after.y, before.y * (1 + 200 / 1120.0), 1e-9);
}

TEST_F(GroundTest, SixtySavedPandasComeBackInsideTheWalkArea)
{
    // Two more than the ground takes back. The records with ids 60 and 61 are dropped, so records
    // and pandas agree again.
    for (int count = 0; count < 62; ++count)
        record(CHARA_STAT_B);
    const auto pandas = active<PandaB>(addGround());
    EXPECT_THAT(pandas, SizeIs(60));
    EXPECT_EQ(records().records().back().id(), 59);
    for (const PandaB* panda : pandas) {
        EXPECT_EQ(panda->actMode(), ACT_MODE_AUTO);
        EXPECT_TRUE(panda->x() >= 0 && panda->x() <= 640) << panda->x();
        EXPECT_TRUE(panda->y() >= ground.AREA_TOP() && panda->y() <= 855) << panda->y();
    }
}

TEST_F(GroundTest, APressOffersTheFrontPandaAndASwipeSendsAll)
{
    // Both bodies cover the pressed point. The one with the larger y stands in front and is
    // offered first.
    auto& front = land(100, 710);
    auto& back = land(100, 700);
    const Point onBoth{100, 680};
    step(ground);

    // A refused drag still counts as a handled press, and the panda stays on the ground. The swipe
    // that follows takes every panda under the point, not just the front one.
    scene().agrees = false;
    EXPECT_TRUE(ground._tapDown(onBoth));
    EXPECT_THAT(scene().takeCalls(), ElementsAre("drag 0"));
    ground._tapMove(onBoth);
    EXPECT_EQ(front.actMode(), ACT_MODE_KYUIN);
    EXPECT_EQ(back.actMode(), ACT_MODE_KYUIN);

    scene().agrees = true;
    // A panda already on its way to the box can still be picked up, and it then leaves the ground.
    EXPECT_TRUE(ground._tapDown(onBoth));
    EXPECT_THAT(active<PandaB>(ground), ElementsAre(&back));
}

TEST_F(GroundTest, APressOnTheBoxAsksForTheMenuEvenWhileItIsHidden)
{
    // None of these presses returns true. The sound tells them apart: the scene's consent picks
    // the box sound, its refusal the lock sound, and bare ground gives neither.
    EXPECT_FALSE(ground._tapDown(ground.mainPanda_mc.position()));
    ground.mainPanda_mc.hide();
    scene().agrees = false;
    EXPECT_FALSE(ground._tapDown(ground.mainPanda_mc.position()));
    EXPECT_FALSE(ground._tapDown({20, 700}));
    EXPECT_THAT(host().takeSounds(), ElementsAre("BoxTapSound", "SasaBtnLockSound"));
}

TEST_F(GroundTest, ANewSpeciesIsAnnouncedOnceAndLocksTheGroundUntilItsNextFrame)
{
    auto& panda = land(100, 700, 3);
    const Point onPanda{100, 680};
    // While the scene refuses, the species stays unregistered, so the ground asks again on the
    // next step. That is why two calls are expected, one refused and one accepted.
    scene().agrees = false;
    step(ground);
    EXPECT_FALSE(game().stm->isCharaZukanRegistered(3));

    scene().agrees = true;
    step(ground);
    EXPECT_TRUE(game().stm->isCharaZukanRegistered(3));
    // From the accepted announcement until the next step of the ground, neither a press nor a
    // swipe gets through.
    EXPECT_FALSE(ground._tapDown(onPanda));
    ground._tapMove(onPanda);
    EXPECT_NE(panda.actMode(), ACT_MODE_KYUIN);

    step(ground);
    EXPECT_TRUE(ground._tapDown(onPanda));
    EXPECT_THAT(scene().takeCalls(), ElementsAre("newSpecies 0", "newSpecies 0", "drag 0"));
}

TEST_F(GroundTest, TheLockAlsoLiftsWhenTheNewcomerHasGoneIntoTheBox)
{
    land(100, 700);
    auto& newcomer = land(500, 700, 3);
    newcomer.setKyuin(ground.mainPanda_mc);
    step(ground);
    // Only the newcomer is stepped here, so it is gone before the ground gets its next step. The
    // lock must still hold until then, and must not wait for a panda that no longer exists.
    ASSERT_GT(stepsUntilFree(newcomer), 0);
    EXPECT_FALSE(ground._tapDown({100, 680}));
    step(ground);
    EXPECT_TRUE(ground._tapDown({100, 680}));
}

TEST_F(GroundTest, TheTwentyFirstPandaCrowdsOutTheFirstOther)
{
    std::vector<PandaB*> pandas;
    // The limit of 30 ends the loop even if the ground never reports that it is too full.
    while (!ground.isCharaOver() && pandas.size() < 30)
        pandas.push_back(&land(100, 700));
    ASSERT_THAT(pandas, SizeIs(21));
    // The id passed in is the panda to spare. The first call sends id 1 away, and the second
    // passes over it and sends id 2.
    ground.setKyuinAnyCharaToBox(pandas[0]->id());
    ground.setKyuinAnyCharaToBox(pandas[0]->id());
    std::erase_if(pandas, [](const PandaB* panda) { return panda->actMode() != ACT_MODE_KYUIN; });
    ASSERT_THAT(pandas, SizeIs(2)) << "one that is leaving is not asked twice";
    EXPECT_EQ(pandas[0]->id(), 1);
    EXPECT_EQ(pandas[1]->id(), 2);
}

TEST_F(GroundTest, APandaLetGo100AwayArrivesFrozenOnItsNinthFrame)
{
    const Point box = ground.mainPanda_mc.position();
    const int id = record(CHARA_STAT_KYUIN, 4);
    // An offset of 60 across and 80 down is a distance of exactly 100.
    PandaB& panda = *ground.setKyuinChara(id, toInt(box.x) - 60, toInt(box.y) + 80);
    panda.setKyuin(ground.mainPanda_mc);
    EXPECT_EQ(stepsUntil(ground, [&] { return !panda._isActive(); }), 9);
    EXPECT_EQ(panda.child<Clip>("_in/_in/_in").frame(), 1);
    // The call carries the species, 4, and not the id, which is 0. The record is erased on
    // arrival.
    EXPECT_THAT(scene().takeCalls(), ElementsAre("inBox 4"));
    EXPECT_THAT(records().records(), IsEmpty());

    const int other = record(CHARA_STAT_KYUIN);
    int carried = 0;
    // Pandas on their way to the box have 20 places. When these run out the call returns null,
    // which ends the loop.
    while (carried < 30 && ground.setKyuinChara(other, 0, 0))
        ++carried;
    EXPECT_EQ(carried, 20);
}

TEST_F(GroundTest, NeighboursAreFoundInPoolOrderWithinTheirWindows)
{
    auto& panda = land(100, 700);
    auto& other = land(0, 0);
    const auto put = [&](Point offset) { other.setPosition(panda.position() + offset); };

    // The offsets are cut to whole numbers before they are measured: 12 and 16 give exactly 20,
    // although the true distance is about 21.3. The panda at x 101 is much nearer, but the earlier
    // one in the pool is returned.
    put({12.9, 16.9});
    land(101, 700);
    EXPECT_EQ(ground.getOthersCharaHit(panda, 20), &other);
    ground.delChara(2);
    put({12, 17});
    EXPECT_EQ(ground.getOthersCharaHit(panda, 20), nullptr);

    // Headings are degrees with y pointing down, so 270 is up and 180 is left. Straight ahead to
    // the right, the window ends at 30 across and 24 to the side. On a diagonal such as 315 it
    // still takes in a neighbour 5 below.
    const struct {
        Point offset;
        int heading;
        bool blocks;
    } cases[] = {{{30, 0}, 0, true},      {{31, 0}, 0, false},     {{10, 24}, 0, true},
                 {{10, 25}, 0, false},    {{0, -20}, 270, true},   {{0, 20}, 270, false},
                 {{-20, -10}, 270, true}, {{-20, -20}, 180, true}, {{20, 5}, 315, true},
                 {{-20, 5}, 225, true},   {{20, -20}, 225, false}};
    for (const auto& [offset, heading, blocks] : cases) {
        put(offset);
        EXPECT_EQ(ground.getOthersCharaWalkHit(panda, heading) != nullptr, blocks)
            << offset.x << ", " << offset.y << " heading " << heading;
    }
}

TEST_F(GroundTest, BambooComesUpAtEachSpotOnce)
{
    // Each of the ten spots comes up once, in whatever order, and an eleventh request finds none
    // left.
    for (int spot = 0; spot < 10; ++spot)
        EXPECT_TRUE(ground.ikuseiSasa());
    EXPECT_THAT(active<Sasa>(ground), SizeIs(10));
    EXPECT_FALSE(ground.ikuseiSasa());
}

TEST_F(GroundTest, SmokeRisesOnARingAndReusesTheOldestPuff)
{
    // A step after each puff gives all eight different ages, so it is clear which one the ninth
    // has to replace.
    for (int puff = 0; puff < 8; ++puff) {
        ground.dispRandomKemuriEffect();
        step(ground);
    }
    // The draw picks one of 20 places on a ring of radius 40. Place 5 is a quarter turn, which
    // puts the puff straight below the box.
    random().queueBetween(1, 20, 5);
    ground.dispRandomKemuriEffect();
    const KemuriEffect& first = *active<KemuriEffect>(ground).at(0);
    EXPECT_EQ(first.cnt(), 0);
    EXPECT_EQ(first.position() - ground.mainPanda_mc.position(), (Point{0, 40}));
}

TEST_F(GroundTest, TheBoxPandaHoldsItsBreathWhileItPulses)
{
    MainPanda& box = ground.mainPanda_mc;
    // The box shrinks by 0.002 a step: 22 x 0.002 = 0.044, which leaves 0.956.
    step(box, 22);
    EXPECT_NEAR(box.scaleX(), 0.956, 1e-9);
    box._dispKyuin();
    step(box, 2);
    // A second pulse restarts the first. The factor stays 1.2 and isn't multiplied again, and the
    // breath doesn't advance until the pulse is over.
    box._dispKyuin();
    EXPECT_NEAR(box.scaleX(), 0.956 * 1.2, 1e-9);
    step(box, 4);
    EXPECT_NEAR(box.scaleX(), 0.956, 1e-9);
    step(box, 23);
    EXPECT_EQ(box.scaleX(), 1);
    step(box);
    EXPECT_NEAR(box.scaleY(), 0.998, 1e-9);
}

TEST_F(GroundTest, ABadgeThatShowsAlreadyPlaysOn)
{
    MainPanda& box = ground.mainPanda_mc;
    const auto& badge = box.child<Clip>("notice2");
    box.startNotice(3);
    box.startNotice(2);
    // After these four frames the badge is on frame 6. Asking for the same badge again must not
    // set it back, while asking for another number hides the one shown before.
    frames(4);
    box.startNotice(2);
    EXPECT_EQ(badge.frame(), 6);
    EXPECT_TRUE(badge.isShown());
    EXPECT_FALSE(box.child("notice1").isShown());
    box.endNoticeAll();
    frames(4);
    EXPECT_FALSE(badge.isShown());
}

} // namespace
} // namespace lunvasso
