/*
 * Plays the tutorial as a newcomer would, guided by nothing but the marks, boards and buttons on
 * show. playTo() repeats followTheScreen(), which makes one move for whatever is visible, and runs
 * four frames after each until the wanted page is awaited. The tests use this to walk through the
 * pages, to break off half way, and to play a hundred seeded games with stray touches and pauses.
 */
#include "scene/SceneTest.h"
#include "support/MemoryFiles.h"

#include <random>

namespace lunvasso {
namespace {

struct TutorialTest : SceneTest {
    int page() { return scene().tutorial.awaitedPage(); }
    bool hasEnded() { return scene().tutorial.hasEnded(); }

    void beginNewGame()
    {
        // Stops at the first frame of the scene, with the title still open; followTheScreen()
        // copes with that, so passTitle() is not needed.
        reinstall();
        awaitScene();
    }

    /// Touches a spot that a mark points at, which must be in plain view.
    void pressMarked(Point spot)
    {
        EXPECT_TRUE(Stage::visibleArea(options.screen).contains(spot)) << "page " << page();
        // A mark drawn over the spot must let the touch through, or the player would press the
        // mark and not the field.
        EXPECT_EQ(&stage().targetAt(spot), &scene().tapArea_mc) << "page " << page();
        press(spot);
    }

    /// What a player does who only follows what the screen shows.
    void followTheScreen()
    {
        const DisplayObject& closeButton = dialog("ShinshuPop").child("close_btn");
        // The marks come before the board because an instruction can stay on the board until it is
        // followed; tapping the board first would then get nowhere.
        if (const auto& arrow = scene().child<Clip>("yajirushi_mc"); arrow.isShown()) {
            const Point koala = arrow.position() - Point{0, 50};
            // While the title is open or the arrow has not passed its frame 20, this move does
            // nothing and playTo() simply lets time go by.
            if (dialog("TitlePop").stat() == PopUp::STAT_CLOSED && arrow.frame() > 20) {
                pressMarked(koala);
                release(koala);
            }
        } else if (const DisplayObject& finger = scene().child("yubi1"); finger.isShown()) {
            pressMarked(finger.position());
            release(finger.position());
        } else if (const DisplayObject& carry = scene().child("yubi2"); carry.isShown()) {
            pressMarked(carry.position() - Point{0, 30});
            // The finger rests on the box for 8 frames before it lets go, and 15 more frames give
            // the panda time to go in.
            move(box().position());
            frames(8);
            release(box().position());
            frames(15);
        } else if (hud().text_board.isShown()) {
            tap(hud().text_board);
        } else if (closeButton.isShown()) {
            tap(closeButton);
        }
    }

    /// Plays on until that page is awaited. `distraction` runs before every move.
    void playTo(
        int target, const std::function<void()>& distraction = [] {})
    {
        for (int moves = 0; page() < target; ++moves) {
            // Ends a game that no longer moves on, instead of looping for ever; the page in the
            // message tells where it stuck.
            ASSERT_LT(moves, 400) << "stuck before page " << page();
            distraction();
            // The distraction may itself have brought the target page, and then one more move
            // would go too far.
            if (page() < target)
                followTheScreen();
            frames(4);
        }
    }

    // Pages count from 0, so awaiting page 15 means that the last one, 14, is done.
    static constexpr int pageCount = 15;
};

TEST_F(TutorialTest, ThePagesLeadFromTheKoalaToAGameThatRuns)
{
    beginNewGame();
    passTitle();
    EXPECT_FALSE(box().isVisible() || hud().header.isVisible());
    playTo(4);
    EXPECT_EQ(game().cdm->getLastCharaNum(), 1);

    dismissBoard();
    frames(20);
    // Neither the panda nor the koala may answer a tap while this page waits.
    tap(centreOf(*shown("PandaA").at(0)));
    tap(centreOf(scene().charaField().koara_mc));
    EXPECT_EQ(page(), 4) << "only the pause ends this page";
    EXPECT_EQ(countOf(CharaStat::CHARA_STAT_FALL), 0);

    playTo(6);
    frames(60);
    tap(hud().text_board);
    EXPECT_TRUE(hud().text_board.isShown()) << "the instruction stays until it is followed";

    const double coins = stm().money();
    playTo(12);
    EXPECT_EQ(stm().money(), coins + pro().getCharaPoint(0, 0));
    EXPECT_TRUE(hud().header._isActive() && !hud().header.adMovie_btn.isVisible());
    EXPECT_FALSE(stage().findChild("ad_banner"));

    playTo(pageCount);
    EXPECT_TRUE(hasEnded());
    // The points wear off while frames run, hence the tolerance.
    EXPECT_NEAR(stm().toujouPoint(), 2'250'000, 2000);
    dismissBoard();
    frames(framesIn(8));
    EXPECT_FALSE(scene().findChild("yubi1") || scene().charaField().koara_mc._isActive());
    EXPECT_TRUE(hud().footer._isActive() && hud().help_btn._isActive() &&
                hud().yindaoTips.isShown());
    EXPECT_TRUE(stage().findChild("ad_banner"));
    EXPECT_GT(game().cdm->getLastCharaNum(), 0);
    EXPECT_EQ(scene().feverStat(), FeverStat::FEVER_STAT_NONE);

    resume();
    EXPECT_TRUE(hasEnded() && box().isVisible());
}

TEST_F(TutorialTest, EveryPageFitsTheBoard)
{
    beginNewGame();
    TextBoard& board = hud().text_board;
    for (int number = 0; number < pageCount; ++number) {
        board.setText(pro().getTutoPageString(number));
        board._start();
        board.flushAllText();
        // Once all text is flushed, the field must hold the page's string unchanged and in full.
        EXPECT_EQ(textOf(board, "targetTextField"), pro().getTutoPageString(number));
    }
}

TEST_F(TutorialTest, QuittingOrALongAbsenceHalfWayStartsItAfresh)
{
    // One round quits and restarts, the other stays away for an hour. Both must begin again at
    // page 0 without the pandas of the broken-off game, so the total is 1 at the end and not 2.
    for (const bool quits : {true, false}) {
        beginNewGame();
        playTo(9);
        if (quits) {
            host().quit();
            restart();
        } else {
            host().away(3'600'000);
        }
        awaitScene();
        EXPECT_EQ(page(), 0);
        EXPECT_TRUE(game().cdm->records().empty());
        playTo(pageCount);
        EXPECT_EQ(stm().totalCharaNum(), 1);
    }
}

/// A parameter is a batch of seeds, so that the batches can run side by side.
struct AnyTutorialTest : TutorialTest, testing::WithParamInterface<int> {
    static constexpr int batchSize = 10;
    static constexpr int carryPage = 10;
};

TEST_P(AnyTutorialTest, NobodyGetsStuck)
{
    // Batch 3, for example, plays seeds 30 to 39; the ten batches cover 0 to 99.
    for (int seed = GetParam() * batchSize; seed < (GetParam() + 1) * batchSize; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        options.seed = seed;
        // Each seed gets empty files of its own, so no game finds what an earlier one saved.
        substitutes.files = std::make_shared<MemoryFiles>();
        options.screen = screens.at(seed % screens.size());
        beginNewGame();

        const Rect visible = Stage::visibleArea(options.screen);
        // The same seed throws the same numbers again, so a failing seed can be replayed. Braces
        // fix the order as well: x is drawn before y.
        std::mt19937 dice(seed);
        const auto anywhere = [&] {
            return Point{visible.x + dice() % 1000 * visible.width / 1000,
                         visible.y + dice() % 1000 * visible.height / 1000};
        };
        const bool strays = seed % 2 == 1;
        // These are seeds 0, 17, 34, 51, 68 and 85. They use screens 0, 2, 1, 0, 2, 1 and are even
        // and odd by turns.
        const bool idles = seed % 17 == 0; // Once on each screen, with and without strays.
        // Holds the page seen at the last move, so a pause happens once per page; -1 matches no
        // page, which makes page 0 count as new. On the carry page the pause grows with the seed,
        // up to 396 frames for seed 99.
        int idledAt = -1;
        playTo(pageCount, [&] {
            // Everybody waits long enough for the panda to wander off before it is carried.
            if (std::exchange(idledAt, page()) != page())
                frames(idles ? framesIn(60) : page() == carryPage ? 4 * seed : 0);
            if (!strays)
                return;
            press(anywhere());
            const Point end = anywhere();
            move(end);
            frames(static_cast<int>(dice() % 3));
            release(end);
            // followTheScreen() has no move for this dialog, so it is closed here.
            if (dialog("CameraPop")._isActive()) // From the new species' own camera button.
                answer("CameraPop", "close_btn");
        });
        ASSERT_TRUE(hasEnded());
    }
}

INSTANTIATE_TEST_SUITE_P(HundredSeeds, AnyTutorialTest, testing::Range(0, 10));

} // namespace
} // namespace lunvasso
