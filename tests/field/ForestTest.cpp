/*
 * Checks a forest field from the outside: pandas appear on markers, settle, fall at a touch and
 * hide while the trees change. Records and placed items are written before the forest is added,
 * because a new forest builds its pandas and slots from them. After that, step() runs the field's
 * own logic and frames() lets display animations play, and the two are counted apart. Results are
 * read from the records, the active children, and the lists of calls and sounds, which are emptied
 * each time they are taken.
 */
#include "FieldTest.h"

#include "field/forest/ItemPut.h"
#include "shell/BitmapDataMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

/// Three markers, one fewer than level 0 needs, of which the last two overlap. Three trees, the
/// second across the middle; bush3 has no trunk, so the pair after it is no tree.
constexpr const char* smallForest = R"(<clips><clip class="SmallForest" kind="CharaField">
    <clip name="bush0"><box x="10" y="100" width="100" height="60" anchor="topleft"/></clip>
    <use class="SetMarkar" x="100" y="200"/>
    <clip name="wood0"><box x="60" y="200" width="20" height="200"/></clip>
    <clip name="bush1"><box x="220" y="200" width="200" height="80" anchor="topleft"/></clip>
    <clip name="wood1"/>
    <clip name="bush2"><box x="500" y="300" width="100" height="40" anchor="topleft"/></clip>
    <clip name="wood2"/>
    <clip name="bush3"/>
    <clip name="bush4"><box width="10" height="10"/></clip>
    <clip name="wood4"/>
    <use class="SetMarkar3" x="400" y="300" scaleX="-1"/>
    <use class="SetMarkar3" x="402" y="300"/>
    <clip name="bush_mc"/>
    <clip name="error_mc"/>
    <clip name="fallArea_mc"><box width="400" height="40"/></clip>
    <use name="item0" class="ItemPut"/><use name="item1" class="ItemPut"/>
    <use name="item2" class="ItemPut"/>
    <use name="goldPanda_mc" class="GoldPanda1"/><use name="koara_mc" class="Koara"/>
</clip></clips>)";

class ForestTest : public FieldTest {
protected:
    // The layout goes into the package before restart(), so the restarted game has it from the
    // beginning.
    ForestTest()
    {
        package->put("clips/small-forest.xml", smallForest);
        restart();
    }

    CharaField& addSmallForest() { return addForest("SmallForest"); }
    CharaField& addFullSmallForest()
    {
        // Fills markers 0, 1 and 2 with species 1, 2 and 3. The ids run from 0, so a panda's id
        // equals its marker here while its species is one higher. The records must exist before
        // the forest is added, or it would start empty.
        for (int marker = 0; marker < 3; ++marker)
            record(CHARA_STAT_A, marker + 1, marker);
        return addSmallForest();
    }
};

TEST_F(ForestTest, EveryLevelsLayoutFillsToItsCap)
{
    // Asking for 100 is far beyond any cap, so the count that settles is the cap itself. Thirty
    // steps are enough for every appearance to end. A hidden error_mc shows that the level's
    // layout has enough markers.
    for (int level = 0; level <= game().pro->greenLvMax(); ++level) {
        game().stm->setGreenLv(level);
        auto& forest = addForest("CharaFieldEx" + std::to_string(level));
        EXPECT_TRUE(forest.addChara(100));
        step(forest, 30);
        EXPECT_THAT(active<PandaA>(forest), SizeIs(game().pro->getToujouNumMax(level))) << level;
        EXPECT_FALSE(forest.child("error_mc").isVisible()) << level;
        forest._remove();
        forest.removeFromParent();
    }
}

TEST_F(ForestTest, AppearingPandasCountAgainstTheCap)
{
    // Level 0 holds four. One settled panda leaves three places: a request for 0 adds nothing, the
    // request for 1 leaves two, and the request for 3 still succeeds by adding those two. No step
    // runs in between, so the new pandas are all still appearing when the last request is refused.
    record(CHARA_STAT_A, 0, 1);
    auto& forest = addForest();
    EXPECT_FALSE(forest.addChara(0));
    EXPECT_TRUE(forest.addChara(1));
    EXPECT_TRUE(forest.addChara(3));
    EXPECT_FALSE(forest.addChara(1));

    std::vector<int> markers;
    for (const CharaData& panda : records().records())
        markers.push_back(panda.markarNo());
    // The markers may be picked in any order, but no marker may be used twice and the one taken by
    // the record must be skipped.
    EXPECT_THAT(markers, UnorderedElementsAre(0, 1, 2, 3));
}

TEST_F(ForestTest, APandaSettlesOnTheLastStepOfItsAppearance)
{
    auto& forest = addForest();
    forest.addChara(1);
    const auto& appearing = *active<PandaToujou>(forest).at(0);
    // The length is read from the appearance art, so the test holds for whichever species and pose
    // is drawn.
    const int length = appearing.child<Clip>("_in").frameCount();
    // A panda that is still appearing can't be knocked down, even by a touch at its centre.
    EXPECT_FALSE(forest._tapMove(appearing.stageBounds().centre()));

    EXPECT_EQ(stepsUntil(forest, [&] { return statOf(0) == CHARA_STAT_A; }), length);
    EXPECT_FALSE(appearing.isVisible());
    const PandaA& settled = *forest.getActiveChara();
    EXPECT_EQ(settled.position(), appearing.position());
    EXPECT_TRUE(settled.markar().useFlg());
    // A panda that has just appeared plays its settling clip from frame 1, whereas one restored
    // from a record starts at the end of that clip.
    EXPECT_EQ(settled.child<Clip>("_in/_in").frame(), 1);
}

TEST_F(ForestTest, ANewPandaNeverTakesTheIdOfOneStillOnTheField)
{
    // Ids 0 and 1 belong to pandas on the ground, not in this forest. The newcomer must still get
    // 2, since the records of both fields share one set of ids.
    records().registerCharaData(0, 4, CHARA_STAT_B);
    records().registerCharaData(1, 4, CHARA_STAT_B);
    auto& forest = addForest();
    forest.addChara(1);
    step(forest, 30);
    EXPECT_THAT(records().getIDVectorStat(CHARA_STAT_B), ElementsAre(0, 1));
    EXPECT_THAT(records().getIDVectorStat(CHARA_STAT_A), ElementsAre(2));
}

TEST_F(ForestTest, RecordsComeBackSettledInTheirMarkersPosePlaceAndDepth)
{
    // One record was saved in the middle of its appearance and comes back settled. The last one
    // names marker 3, but the layout ends at marker 2, so it gets no panda and its state is left
    // as it was.
    const int appearing = record(CHARA_STAT_TOUJOU, 2, 0);
    record(CHARA_STAT_A, 9, 1);
    const int lost = record(CHARA_STAT_TOUJOU, 0, 3);
    auto& forest = addSmallForest();

    const auto pandas = active<PandaA>(forest);
    ASSERT_THAT(pandas, SizeIs(2));
    EXPECT_EQ(pandas[0]->child<Clip>("_in").frame(), 1);
    // Marker 0 stands between bush0 and wood0 in the layout, and its panda must be drawn at that
    // same depth.
    EXPECT_LT(forest.indexOf(forest.child("bush0")), forest.indexOf(*pandas[0]));
    EXPECT_LT(forest.indexOf(*pandas[0]), forest.indexOf(forest.child("wood0")));
    EXPECT_EQ(pandas[1]->child("_in").className(), "PandaA9");
    // The pose follows the marker's class: SetMarkar gives frame 1 and SetMarkar3 gives frame 3.
    // The mirroring comes from the marker's own scaleX of -1.
    EXPECT_EQ(pandas[1]->child<Clip>("_in").frame(), 3);
    EXPECT_EQ(pandas[1]->scaleX(), -1);
    const auto& settle = pandas[1]->child<Clip>("_in/_in");
    EXPECT_EQ(settle.frame(), settle.frameCount());
    EXPECT_EQ(statOf(appearing), CHARA_STAT_A);
    EXPECT_EQ(statOf(lost), CHARA_STAT_TOUJOU);
}

TEST_F(ForestTest, ALayoutShortOfMarkersSaysSoAndUsesThoseItHas)
{
    auto& forest = addSmallForest();
    EXPECT_TRUE(forest.child("error_mc").isVisible());
    // Four are asked for and three markers exist. The call still succeeds, and three records are
    // made.
    EXPECT_TRUE(forest.addChara(4));
    EXPECT_EQ(records().getLastCharaNum(), 3);
}

TEST_F(ForestTest, ATouchKnocksDownOnePandaIfTheSceneCanTakeIt)
{
    auto& forest = addFullSmallForest();
    // Markers 1 and 2 stand at x 400 and 402, so a point 20 above their base line touches both
    // pandas.
    const Point onBoth{401, 280};
    // With no room in the scene the touch is refused and the panda stays in the records.
    scene().freeFalls = 0;
    EXPECT_FALSE(forest._tapMove(onBoth));
    EXPECT_EQ(records().getLastCharaNum(), 3);

    scene().freeFalls = 34;
    EXPECT_TRUE(forest._tapMove(onBoth));
    // The panda on marker 1 has id 1 and species 2, so the number in the call is the id.
    EXPECT_THAT(scene().takeCalls(), ElementsAre("fall 1"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("FkdsSound"));
    EXPECT_THAT(records().getIDVectorStat(CHARA_STAT_FALL), ElementsAre(1));

    // The fall has freed marker 1, the one place left in this layout, so the newcomer with id 3
    // must land there.
    forest.addChara(1);
    EXPECT_EQ(records().getMarkarNoID(3), 1);
    // Knocking everyone down makes one sound for the whole group and passes over the panda that is
    // still appearing.
    forest.setFallCharaAll();
    EXPECT_THAT(scene().takeCalls(), ElementsAre("fall 0", "fall 2"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("FkdsSound"));
    EXPECT_EQ(statOf(3), CHARA_STAT_TOUJOU);
}

TEST_F(ForestTest, AFeverShowersALeafEveryThirdFrameAndReusesTheOldest)
{
    auto& forest = addSmallForest();
    forest.startFever();
    // 89 / 3 gives 29 whole leaves, and step 90 brings the thirtieth. A leaf is stepped in the
    // frame that makes it, so the first one, made on step 3, has counted 90 - 3 + 1 = 88.
    step(forest, 89);
    EXPECT_THAT(active<SasaEffect>(forest), SizeIs(29));
    step(forest);
    const SasaEffect& oldest = *active<SasaEffect>(forest).back();
    EXPECT_EQ(oldest.cnt(), 88);
    // Step 93 needs a 31st leaf. The oldest is taken instead and starts over, so its count is 1
    // after that same step.
    step(forest, 3);
    EXPECT_EQ(oldest.cnt(), 1);

    forest.endFever();
    step(forest, 120);
    EXPECT_THAT(active<SasaEffect>(forest), IsEmpty());
}

TEST_F(ForestTest, SlotsShowThePlacedItemsCentred)
{
    game().stm->setAndSaveItemPut(5);
    auto& forest = addSmallForest();
    const auto slots = active<ItemPut>(forest);
    ASSERT_THAT(slots, ElementsAre(&forest.child<ItemPut>("item0")));

    // The slot is reloaded in place. A child count of 1 proves that the icon of item 5 was taken
    // out before that of item 7 went in.
    game().stm->removeAndSaveItemPut(5);
    game().stm->setAndSaveItemPut(7);
    forest.reloadItemPut();
    const auto& holder = slots[0]->child<Container>("_in");
    ASSERT_EQ(holder.childCount(), 1);
    EXPECT_EQ(dynamic_cast<Bitmap&>(holder.childAt(0)).image(),
              game().bitmapDataMaster->getItemIcon(7));
    EXPECT_EQ(holder.localBounds().centre(), Point{});
}

TEST_F(ForestTest, ALevelUpHidesEveryoneAndShrinksTheTreesOnItsStep22)
{
    record(CHARA_STAT_A, 6, 0);
    game().stm->setAndSaveItemPut(1);
    auto& forest = addSmallForest();
    // This panda is left in the middle of its appearance, so the level up meets one settled and
    // one appearing panda and has to cover both.
    forest.addChara(1);
    forest.setGoldPanda();
    forest.setKoara();
    const DisplayObject& wood = forest.child("wood0");

    forest.startLvUp();
    const auto hiding = active<PandaTempHide>(forest);
    ASSERT_THAT(hiding, SizeIs(2));
    EXPECT_EQ(hiding[0]->child("_in").className(), "PandaTempHide6");
    EXPECT_FALSE(forest.getActiveChara()->isVisible());
    EXPECT_EQ(forest.goldPanda_mc.stat(), GoldPanda1::STAT_HIDE);
    EXPECT_EQ(forest.koara_mc.stat(), Koara::STAT_HIDE);

    // On step 22 the wood moves out of the forest into another container. It is that container
    // which gets squashed, so the scale is read from the wood's parent.
    EXPECT_EQ(stepsUntil(forest, [&] { return wood.parent() != &forest; }), 22);
    EXPECT_THAT(active<ItemPut>(forest), IsEmpty());
    frames(19);
    EXPECT_NEAR(wood.parent()->scaleY(), 0.8425, 1e-9);
    // This makes 56 steps since the level up began, far more than an appearance needs, yet the
    // record must still say that the panda is appearing.
    step(forest, 34);
    EXPECT_THAT(active<PandaTempHide>(forest), IsEmpty());
    EXPECT_EQ(statOf(1), CHARA_STAT_TOUJOU) << "the appearing panda is frozen";
}

TEST_F(ForestTest, NewTreesGrowScareBirdsAndReturnToTheirDepths)
{
    auto& forest = addFullSmallForest();
    // Kept so that the whole child list can be compared later. Equality then means both that each
    // part is back at its depth and that no helper container was left behind.
    const Container::Children order = forest.children();
    const DisplayObject& wood = forest.child("wood0");
    const Rect place = wood.stageBounds();

    forest.dispLvUpTreeEff2();
    std::vector<std::tuple<double, double, double>> birds;
    for (const auto* flock : active<BirdLeafEffect>(forest))
        birds.emplace_back(flock->x(), flock->y(), flock->scaleX());
    using Flock = decltype(birds)::value_type;
    // A flock starts at half the height of its bush: bush0 spans y 100 to 160, which gives 130.
    // The middle bush spans x 220 to 420 and sends two flocks, at 240 and 400, facing opposite
    // ways. The bushes at the sides send one each, facing outwards.
    EXPECT_THAT(birds, UnorderedElementsAre(Flock{100, 130, -1}, Flock{240, 240, -1},
                                            Flock{400, 240, 1}, Flock{540, 320, 1}));
    frames(10);
    EXPECT_NEAR(wood.stageBounds().height, place.height * 1.83998, 1e-6);

    // The item is placed while the trees still grow, and its slot must be showing once they are
    // back.
    game().stm->setAndSaveItemPut(1);
    EXPECT_EQ(stepsUntil(forest, [&] { return wood.parent() == &forest; }), 51);
    EXPECT_EQ(forest.children(), order);
    EXPECT_EQ(wood.stageBounds(), place);
    EXPECT_THAT(active<ItemPut>(forest), SizeIs(1));
}

} // namespace
} // namespace lunvasso
