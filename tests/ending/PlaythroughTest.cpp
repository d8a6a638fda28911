/*
 * Plays whole routes through the real game: from the forest to the story, through the battle, and
 * back to a forest that still works. The helpers are stages that rely on the scene the stage
 * before has reached, so the tests wrap those that can fail midway in ASSERT_NO_FATAL_FAILURE.
 * Whether a win counts is read from the store on disk, not from the running game.
 */
#include "ending/EndingTest.h"
#include "shell/SoundMaster.h"
#include "state/StatusManager.h"

namespace lunvasso {
namespace {

/// From the game scene to the ending and back, by presses alone.
class PlaythroughTest : public EndingTest {
protected:
    /// Longer than it takes the title to close and the buttons to slide in.
    static constexpr int settlingFrames = 160;

    void pressEndButton()
    {
        frames(settlingFrames);
        tap(clip("end_btn"));
        ASSERT_TRUE(reaches(SceneClass::movie));
    }
    void watchStory()
    {
        // One round for each pause of the story. The tap has to move it off the pause at once, or
        // the next round's wait would end on the same one.
        for (int speech = 0; speech < 5; ++speech) {
            ASSERT_TRUE(framesUntil([&] { return !clip("_in").isPlaying(); }));
            frames(30);
            EXPECT_EQ(game().soundMaster->nowBGM(), "");
            tap(anywhere);
        }
        ASSERT_TRUE(reaches(SceneClass::ending));
    }
    /// The forest's tune plays, and a panda can be carried into the box.
    void expectWorkingGame()
    {
        ASSERT_TRUE(reaches(SceneClass::title));
        frames(settlingFrames);
        EXPECT_EQ(game().soundMaster->nowBGM(), SoundMaster::BGM_Main1);

        const int collected = game().stm->totalCharaNum();
        const auto& ground = clip("charaField2").children();
        const auto panda = std::ranges::find_if(ground, [](const auto& child) {
            return child->className() == "PandaB" && child->isShown();
        });
        // The saves in these tests put pandas on the ground with onGround(0); with none shown
        // there would be nothing to dereference below.
        ASSERT_NE(panda, ground.end());
        press((*panda)->localToStage({0, -25}));
        // Frames run between press, move and release, so that the game sees the drag in steps
        // rather than all at once.
        frames(2);
        const Point box = clip("charaField2/mainPanda_mc").localToStage({});
        move(box);
        frames(2);
        release(box);
        EXPECT_TRUE(framesUntil([&] { return game().stm->totalCharaNum() > collected; }, 100));
    }
    bool isClearStored()
    {
        return valueOf(readStore(dataFolder.path()), "_gameClearFlg").toInt() != 0;
    }
};

TEST_F(PlaythroughTest, TheNoticeLeadsToTheStoryAndBackToTheGame)
{
    PreparedSave save = collection(100).onGround(0);
    // Undoes what collection() set, so that this one dialog is due. A hundred pandas are enough
    // for it.
    save.game.endKakuninFlg = false;
    launch(save);
    ASSERT_TRUE(framesUntil([&] { return clip("EndKakuninPop").isShown(); }));
    frames(30);
    tap(clip("EndKakuninPop/_in/close_btn"));
    ASSERT_TRUE(reaches(SceneClass::movie));

    ASSERT_TRUE(framesUntil([&] { return clip("back_btn").isShown(); }));
    tap(clip("back_btn"));
    expectWorkingGame();
}

TEST_F(PlaythroughTest, ThirtyThousandPandasOfEverySpeciesWin)
{
    launch(collection(30'000).onGround(0));
    ASSERT_NO_FATAL_FAILURE(pressEndButton());
    ASSERT_NO_FATAL_FAILURE(watchStory());
    readIntroduction();
    tap(anywhere);
    // Still unset after the introduction, so the flag found below must come from the battle.
    EXPECT_FALSE(isClearStored());
    EXPECT_EQ(fight(), speciesCount);
    frames();
    EXPECT_TRUE(isClearStored());

    ASSERT_TRUE(framesUntil([&] { return clip("back_btn").isShown(); }));
    tap(clip("back_btn"));
    expectWorkingGame();
}

TEST_F(PlaythroughTest, OnePandaOrTheLastSpeciesShortLoses)
{
    const struct {
        int total;
        int last;
        const char* koalasLeft;
    } defeats[] = {{29'999, lastSpecies, "1/30000"}, {31'000, lastSpecies - 1, "0/30000"}};
    for (const auto& defeat : defeats) {
        SCOPED_TRACE(defeat.total);
        launch(collection(defeat.total, defeat.last).onGround(0));
        ASSERT_NO_FATAL_FAILURE(pressEndButton());
        ASSERT_NO_FATAL_FAILURE(watchStory());
        readIntroduction();
        tap(anywhere);
        // One turn for each species collected: 27 in the first row, 26 in the second.
        EXPECT_EQ(fight(), defeat.last + 1);
        EXPECT_EQ(textOf("koara_gauge/_text"), defeat.koalasLeft);

        ASSERT_TRUE(framesUntil([&] { return clip("lose_mc").frame() == 27; }));
        tap(clip("lose_mc/_in/close_btn"));
        EXPECT_EQ(game().stm->totalCharaNum(), defeat.total) << "a battle uses up no panda";
        expectWorkingGame();
        EXPECT_FALSE(isClearStored());
    }
}

} // namespace
} // namespace lunvasso
