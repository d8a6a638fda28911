/*
 * Plays the ending scene from launch to win or loss through taps and counted frames. After the
 * introduction and the explanation, a tap starts the battle, and taps on the drum then send the
 * species one after another. Each sending runs through the states TOUJOU, NAME, ATTACK and FALL
 * back to NONE, and the tests read gauges, clips and sounds at those points. The prepared save
 * decides who can be sent and whether the koalas' 30000 points run out.
 */
#include "ending/EndingTest.h"
#include "runtime/display/TextField.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BattleTest : public EndingTest {
protected:
    // Leaves the scene just after the start tap, which lands off the drum so that no species is
    // sent yet. Taking the sounds empties the record for later checks.
    void begin(const PreparedSave& save)
    {
        launchInto(SceneClass::ending, save);
        readIntroduction();
        tap(anywhere);
        host().takeSounds();
    }
    static int shown(const std::vector<Clip*>& clips)
    {
        return static_cast<int>(std::ranges::count_if(clips, &Clip::isShown));
    }
    const DisplayObject& artIn(std::string_view holder) { return clip(holder).childAt(0); }
};

TEST_F(BattleTest, IntroductionAndExplanationEachWaitTheirTurn)
{
    launchInto(SceneClass::ending, collection(30'000));
    frames(19);
    tap(anywhere);
    EXPECT_EQ(ending().sceneStat(), EndingScene::SCENE_STAT_NONE) << "still coming in";
    EXPECT_EQ(textOf("koara_gauge/_text"), "30000/30000");

    frames(50);
    tap(anywhere);
    frames(3);
    tap(anywhere);
    // Counted from the tap before last: the latest tap, three frames into the change, must neither
    // restart nor shorten the 12 frames.
    EXPECT_EQ(framesTo(EndingScene::SCENE_STAT_SETSUMEI), 12 - 3);
    EXPECT_FALSE(clip("koaranomori_mc").isShown());
    tap(clip("tap_btn"));
    EXPECT_EQ(framesTo(EndingScene::SCENE_STAT_START), 23);

    // The explanation does not go away by itself, however long it stands; it needs the next tap.
    frames(50);
    EXPECT_TRUE(clip("setsumei_mc").isShown());
    EXPECT_FALSE(clip("panda_gauge").isShown() || clip("nokori_board").isShown());
    EXPECT_THAT(host().takeSounds(), IsEmpty());

    tap(anywhere);
    EXPECT_THAT(host().takeSounds(), ElementsAre("YesBtnSound", "Main3Sound"));
    EXPECT_FALSE(clip("setsumei_mc").isShown());
    EXPECT_TRUE(clip("panda_gauge").isShown() && clip("nokori_board").isShown());
    EXPECT_EQ(ending().gameStat(), Battle::GAME_STAT_NONE);
}

TEST_F(BattleTest, AStartTapOnTheDrumAlsoSendsTheFirstSpecies)
{
    launchInto(SceneClass::ending, collection(27));
    readIntroduction();
    tap(clip("tap_btn"));
    EXPECT_EQ(ending().gameStat(), Battle::GAME_STAT_TOUJOU);
    // One tap did both: it started the battle and took the first species' panda from the 27.
    EXPECT_EQ(textOf("nokori_board/_text"), "26");
}

TEST_F(BattleTest, ASpeciesLeapsIsNamedFliesAndTakesItsKoalasPerch)
{
    begin(PreparedSave().meet(1).collect(0, 7500).collect(1, 2500));
    // Read at full health, because the later check expects exactly three quarters of it: 22500 of
    // 30000 points.
    const double fullBar = clip("koara_gauge/_in").width();
    Clip& koala = *all("EDKoaraMC").front();

    tap(clip("tap_btn"));
    EXPECT_EQ(artIn("toujou_mc/_in").className(), "EDToujouPanda0");
    EXPECT_EQ(textOf("reduce_eff/_in/_text"), "-7500");
    EXPECT_EQ(textOf("nokori_board/_text"), "2500");
    EXPECT_EQ(textOf("panda_gauge/_text"), "2500/10000");
    EXPECT_EQ(framesTo(Battle::GAME_STAT_NAME), 12);
    EXPECT_EQ(textOf("name_mc/_in/_text"), "普通熊猫");
    EXPECT_TRUE(clip("name_mc").isShown());
    // A tap while the name is showing must not send the second species or shorten the 34 frames.
    tap(clip("tap_btn"));
    EXPECT_EQ(framesTo(Battle::GAME_STAT_ATTACK), 34) << "a tap in between does nothing";

    EXPECT_EQ(artIn("attack_mc").className(), "PandaStick0");
    EXPECT_FALSE(clip("toujou_mc").isShown());
    // The points are still whole when the flight begins; the 7500 come off on arrival, when the
    // koala falls and the panda takes its place.
    EXPECT_EQ(textOf("koara_gauge/_text"), "30000/30000");
    framesTo(Battle::GAME_STAT_FALL);
    EXPECT_FALSE(koala.isShown() || clip("attack_mc").isShown());
    EXPECT_TRUE(clip("koaraFall_mc").isShown() && all("EDPanda").front()->isShown());
    EXPECT_EQ(clip("koaraFall_mc").position(), koala.position());
    EXPECT_EQ(all("EDPanda").front()->position(), koala.position());
    EXPECT_EQ(textOf("koara_gauge/_text"), "22500/30000");
    EXPECT_NEAR(clip("koara_gauge/_in").width(), fullBar * 0.75, 0.01);
    EXPECT_EQ(framesTo(Battle::GAME_STAT_NONE), 12);
    EXPECT_THAT(host().takeSounds(), ElementsAre("Shoot2Sound", "HitSound"));
}

TEST_F(BattleTest, FlightsCoverTwentyUnitsAFrameAndFaceTheirWay)
{
    // Steps are the distance divided by 20 and rounded down: 500 gives 25, 219 gives 10 and about
    // 19.2 gives 0. The clip is mirrored for a flight to the right, but a way of 0.9 is too little
    // to turn it.
    const struct {
        Point way;
        int steps;
        double scaleX;
    } flights[] = {{{300, -400}, 25, -1}, {{-60, -80}, 5, 1}, {{0, -219}, 10, 1},
                   {{12, -15}, 0, -1},    {{0, 0}, 0, 1},     {{0.9, -40.9}, 2, 1}};
    begin(collection(27));
    // The first species goes out just to put the clips where the start point can be read, so the
    // measured flights begin with species 1.
    sendSpecies();
    const Point start = clip("toujou_mc").position() + clip("toujou_mc/_in").position();
    std::size_t charaType = 1;
    for (const auto& flight : flights) {
        SCOPED_TRACE(charaType);
        // The koala has to be moved before the tap that sends its species, so that the flight is
        // aimed at the new place.
        all("EDKoaraMC")[charaType++]->setPosition(start + flight.way);
        tap(clip("tap_btn"));
        framesTo(Battle::GAME_STAT_ATTACK);
        EXPECT_EQ(clip("attack_mc").position(), start);
        EXPECT_EQ(clip("attack_mc").scaleX(), flight.scaleX);
        // One frame more than the flight itself, so even a distance of 0 takes a frame to reach
        // the fall.
        EXPECT_EQ(framesTo(Battle::GAME_STAT_FALL), flight.steps + 1);
        const Point flown = clip("attack_mc").position() - start;
        const Point left = flight.way - flown;
        EXPECT_NEAR(std::hypot(flown.x, flown.y), flight.steps * 20, 0.001);
        EXPECT_LT(std::hypot(left.x, left.y), 20);
        framesTo(Battle::GAME_STAT_NONE);
    }
}

TEST_F(BattleTest, AnUncollectedSpeciesIsBlackAndAnUnregisteredOneNameless)
{
    begin(PreparedSave().collect(1, 5).collect(2, 5));
    sendSpecies();
    EXPECT_EQ(textOf("reduce_eff/_in/_text"), "-0");
    EXPECT_EQ(textOf("name_mc/_in/_text"), "普通熊猫");
    EXPECT_EQ(textOf("koara_gauge/_text"), "30000/30000");
    const DisplayObject& standing = all("EDPanda").front()->childAt(0);
    for (const DisplayObject* art : {&artIn("toujou_mc/_in"), &artIn("attack_mc"), &standing})
        EXPECT_EQ(art->colorTransform().map(0xFFFFFF), 0U) << art->className();

    // The second species is the reverse case: it has pandas and so keeps its colours, but its name
    // is hidden.
    sendSpecies();
    EXPECT_EQ(textOf("name_mc/_in/_text"), "?????");
    EXPECT_FALSE(artIn("attack_mc").colorTransform().tints());
}

TEST_F(BattleTest, AWinDancesThenPlaysTheEndingThenOffersTheWayBack)
{
    begin(collection(45'000));
    EXPECT_EQ(fight(), speciesCount);
    // The 45000 pandas are more than the 30000 points, and the gauge stops at 0 instead of going
    // below.
    EXPECT_EQ(textOf("koara_gauge/_text"), "0/30000");
    EXPECT_EQ(clip("koara_gauge/_in").width(), 0);
    EXPECT_FALSE(clip("koara_gauge").isShown() || clip("nokori_board").isShown());
    EXPECT_EQ(shown(all("EDPanda")), speciesCount);
    EXPECT_EQ(shown(all("EDKoaraMC")), 0);

    host().takeSounds();
    // The tap during the dance must change nothing: the ending music is the one sound heard by the
    // time the clip appears.
    tap(clip("tap_btn"));
    EXPECT_EQ(framesTo([&] { return clip("lunvasso_mc").isShown(); }), 177);
    EXPECT_THAT(host().takeSounds(), ElementsAre("Main1Sound"));
    EXPECT_FALSE(clip("panda_gauge").isShown());
    EXPECT_EQ(framesTo([&] { return clip("back_btn").isShown(); }), 121);
    frames(50);
    EXPECT_EQ(clip("lunvasso_mc").frame(), 120);
}

TEST_F(BattleTest, ALossBringsTheKoalasBackAndThenTheDialog)
{
    begin(collection(30, 2));
    EXPECT_EQ(fight(), 3);
    EXPECT_EQ(shown(all("EDKoaraMC")), speciesCount);
    EXPECT_EQ(shown(all("EDPanda")), 0);
    EXPECT_EQ(shown(all("EDPandaFall")), 3);
    EXPECT_EQ(scene().child<TextField>("nokori_board/_text").format().color, 0xEB755CU);

    EXPECT_EQ(framesTo([&] { return clip("lose_mc").isShown(); }), 111);
    EXPECT_EQ(game().soundMaster->nowBGM(), "");
    const Clip& close = clip("lose_mc/_in/close_btn");
    EXPECT_EQ(framesTo([&] { return close.isShown(); }), 20);
    // The button is visible but not yet usable: a tap after four frames does nothing, and after
    // one more it works.
    frames(4);
    host().takeSounds();
    tap(close);
    tap(clip("tap_btn"));
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    frames();
    tap(close);
    EXPECT_THAT(host().takeSounds(), ElementsAre("ClickSound"));
}

TEST_F(BattleTest, AfterALossTheKoalasStayInSightUntilTheSceneIsGone)
{
    begin(collection(30, 2));
    fight();
    const Clip& close = clip("lose_mc/_in/close_btn");
    ASSERT_TRUE(framesUntil([&] { return close.isShown(); }));
    frames(10);
    // Holding the scene by shared pointer keeps it readable while the game replaces it.
    const auto leaving = std::dynamic_pointer_cast<Container>(scene().shared_from_this());
    ASSERT_EQ(visibleIn(*leaving, "EDKoaraMC").size(), speciesCount);
    tap(close);
    ASSERT_EQ(game().sceneController->getStartScene(), nullptr) << "on its way back to the game";

    int framesInSight = 0;
    // The limit of 100 keeps a scene that is never taken off from hanging the test.
    for (; leaving->parent() && framesInSight < 100; ++framesInSight) {
        EXPECT_EQ(visibleIn(*leaving, "EDKoaraMC").size(), speciesCount) << framesInSight;
        frames();
    }
    EXPECT_EQ(framesInSight, 8) << "until the loading clip's tenth frame";
}

TEST_F(BattleTest, TheBoardBeepsAndShakesAtACallForMorePandas)
{
    begin(collection(1, 0));
    fight();
    const Clip& board = clip("nokori_board");
    const Point home = board.position();
    host().takeSounds();
    tap(clip("tap_btn"));
    EXPECT_THAT(host().takeSounds(), testing::Contains("BeepSound"));
    frames(6);

    // The second tap falls in the middle of the first shake and starts it anew, which is why a
    // full 11 frames follow.
    tap(clip("tap_btn"));
    for (int frame = 0; frame < 11; ++frame) {
        random().queueBetween(-2, 2, 2);
        random().queueBetween(-2, 2, -2);
        frames();
        // Offsets are taken from the resting place, not added up; otherwise the second frame would
        // already be at (4, -4).
        EXPECT_EQ(board.position(), (home + Point{2, -2})) << frame;
    }
    frames();
    EXPECT_EQ(board.position(), home);
}

TEST_F(BattleTest, WithNoPandasItIsLostAtTheStartTap)
{
    begin(PreparedSave());
    EXPECT_EQ(textOf("panda_gauge/_text"), "0/0");
    // With a total of 0 the bar has to come out empty, although its share would be 0 divided by 0.
    EXPECT_EQ(clip("panda_gauge/_in").width(), 0);
    EXPECT_EQ(framesTo(EndingScene::SCENE_STAT_LOSE2), 111);
}

TEST_F(BattleTest, ATotalBeyondTheSpeciesCountsIsLostAfterTheLastSpecies)
{
    PreparedSave save = collection(27);
    // The total claims 40000 pandas while the species hold 27 between them, so the battle has to
    // end when the species run out, not when the total does.
    save.game.totalCharaNum = 40'000;
    begin(save);
    EXPECT_EQ(fight(), speciesCount);
    EXPECT_EQ(ending().sceneStat(), EndingScene::SCENE_STAT_LOSE);
}

TEST_F(BattleTest, ATapWhileTheSceneIsBeingLeftStartsNothing)
{
    launchInto(SceneClass::ending, collection(27));
    readIntroduction();
    // The long absence makes the scene leave, and the tap after it must not even sound
    // YesBtnSound, the first sound of a start.
    host().away(1'000'000);
    tap(anywhere);
    EXPECT_THAT(host().takeSounds(), IsEmpty());
}

TEST_F(BattleTest, EveryKoalaIsInPlainView)
{
    begin(collection(27));
    const std::vector<Clip*> koalas = all("EDKoaraMC");
    for (const Clip* koala : koalas) {
        // The face is taken 56 units above the koala's own position. It has to lie within the
        // margins and inside no other koala's box, and the koala's whole box must stay clear of
        // the gauges, the board and the drum.
        const Point face = koala->position() + Point{0, -56};
        SCOPED_TRACE(testing::Message() << "at " << koala->x() << ", " << koala->y());
        EXPECT_TRUE(face.x > 40 && face.x < 600 && face.y > 40 && face.y < 980);
        for (const Clip* other : koalas)
            EXPECT_EQ(other->boxContains(face), other == koala);
        for (const char* cover : {"koara_gauge", "panda_gauge", "nokori_board", "tap_btn"})
            EXPECT_FALSE(koala->boxOverlaps(clip(cover))) << cover;
    }
}

} // namespace
} // namespace lunvasso
