/*
 * Runs the fever from its balloon to the paid result, the reward videos that buy one or fill the
 * bamboo stock, and the golden panda's visits. feverStat() passes through SET, START, FEVERTIME,
 * END and RESULT, and the helpers follow that order: awaitBalloon() needs a fever already asked
 * for, burstBalloon() starts it and finishFever() closes its result. VideoTest and GoldTest build
 * their own steps on the same fixture. The fever is measured in frames, the cooldown and the
 * golden panda's intervals in milliseconds.
 */
#include "ads/AdManager.h"
#include "scene/SceneTest.h"
#include "shell/SoundMaster.h"

namespace lunvasso {
namespace {

using enum FeverStat;
using enum GoldPandaTimeStat;
using Names = std::vector<std::string>;

struct FeverTest : SceneTest {
    // Tells the caller whether the state came within the limit, so that the caller can assert on
    // it. The default covers a whole fever: 64 + 330 + 67 = 461 frames lie between the burst and
    // the result.
    bool reach(FeverStat stat, int limit = 500)
    {
        return framesUntil([&] { return scene().feverStat() == stat; }, limit);
    }

    void awaitBalloon()
    {
        ASSERT_TRUE(reach(FEVER_STAT_SET, 5));
        // The balloon drifts, so the tap has to wait until its x lies between 120 and 520, well
        // inside the 640 wide stage.
        ASSERT_TRUE(framesUntil([&] { return std::abs(balloon().x() - 320) < 200; }));
    }

    void burstBalloon()
    {
        awaitBalloon();
        tap(balloon().position());
        // Checked without a frame in between: the tap itself changes the state.
        ASSERT_EQ(scene().feverStat(), FEVER_STAT_START);
    }

    void finishFever()
    {
        ASSERT_TRUE(reach(FEVER_STAT_RESULT));
        answer("FeverResultPop", "close_btn");
        frames(40);
    }

    DisplayObject& balloon() { return scene().child("baloon_mc"); }
};

TEST_F(FeverTest, TwoFreeFeversEachPayPandasTimesPointsTimesTheCoefficient)
{
    play(quietSave().greenLv(4).stars(0, 7).inTree(0, 0).inTree(0, 1));
    // The points of one panda of species 0 with the seven stars given in the save. The board shows
    // count times worth, while the payment takes the count twice: at a worth of 1, 120 pandas
    // would show 120pt and pay 120 * 120 * 0.06 = 864.
    const double worth = pro().getCharaPoint(0, 7);
    for (int round = 0; round < 2; ++round) {
        tap(hud().header.adMovie_btn);
        burstBalloon();
        // The burst clears away the two pandas that the save had put in the tree.
        EXPECT_TRUE(shown("PandaA").empty());
        EXPECT_FALSE(hud().yindaoTips._isActive());
        EXPECT_EQ(game().soundMaster->nowBGM(), SoundMaster::BGM_Main2);

        int knocked = 0;
        while (isFeverRunning(scene().feverStat())) {
            if (const auto pandas = shown("PandaA"); !pandas.empty()) {
                tap(centreOf(*pandas.front()));
                // One tap can fell several pandas, so the count is the difference between those
                // shown before and after it. No frame passes in between, so newcomers cannot
                // distort it.
                knocked += static_cast<int>(pandas.size() - shown("PandaA").size());
            }
            frames();
        }
        ASSERT_GT(knocked, 100);
        EXPECT_EQ(textOf(scene(), "feverPoint_mc/_text"),
                  std::to_string(toInt(knocked * worth)) + "pt");

        const double before = stm().money();
        answer("FeverResultPop", "close_btn");
        EXPECT_EQ(stm().money() - before, roundHalfUp(knocked * knocked * worth * 0.06));
        EXPECT_EQ(game().soundMaster->nowBGM(), SoundMaster::BGM_Main1);
        frames(80);
        EXPECT_TRUE(hud().header._isActive() && hud().footer._isActive());
    }
    // Both free fevers are used up, so the same button now offers a video.
    tap(hud().header.adMovie_btn);
    EXPECT_EQ(activeDialogs(), Names{"AdMoviePop"});
}

TEST_F(FeverTest, EachStateLastsItsFramesAndTheMenuStopsTheClock)
{
    play(quietSave());
    tap(hud().header.adMovie_btn);
    burstBalloon();
    // Counts the frames until the state is left, and gives 0 if it is not the present one. The cap
    // of 1000 ends the loop if the state stays for good.
    const auto framesSpentIn = [&](FeverStat stat) {
        int count = 0;
        for (; scene().feverStat() == stat && count < 1000; ++count)
            frames();
        return count;
    };

    // During the logo the box opens no menu.
    tap(box().position());
    EXPECT_TRUE(activeDialogs().empty());
    EXPECT_EQ(framesSpentIn(FEVER_STAT_START), 64);
    EXPECT_LT(std::abs(scene().fever.fever_start_logo.x() - 320), 1);
    EXPECT_FALSE(hud().header.isVisible() || hud().footer.isVisible());

    tap(box().position());
    // 400 frames are more than the whole fever time, yet its full 330 are still left afterwards,
    // so the open menu has stopped the clock.
    frames(400);
    answer("MenuPop", "close_btn");
    // Drops the sounds heard so far, so that the three counting sounds below belong to the rest of
    // the fever time.
    host().takeSounds();
    EXPECT_EQ(framesSpentIn(FEVER_STAT_FEVERTIME), 330) << "and the one on which it began";
    EXPECT_EQ(timesHeard("FeverCntSound"), 3);
    EXPECT_FALSE(hud().footer.isVisible());
    EXPECT_EQ(framesSpentIn(FEVER_STAT_END), 67);

    // No panda was felled, so the result pays nothing and the coins stay silent.
    answer("FeverResultPop", "close_btn");
    EXPECT_EQ(stm().money(), 0);
    EXPECT_EQ(timesHeard("CoinSound"), 0);
}

TEST_F(FeverTest, TheNoteClimbsWithRicherPandasAndABonusIsPaidInFull)
{
    play(quietSave().meet(1, 6));
    tap(hud().header.adMovie_btn);
    burstBalloon();
    host().takeSounds();
    int id = 500;
    // A richer species than the one before raises the note by a step, up to Den5, and a poorer one
    // sends it back to Den1. That is why species 4 sounds as Den5 the first time and as Den1 after
    // species 5.
    for (const int species : {0, 0, 1, 2, 3, 4, 5, 4}) {
        // The panda has to be registered under its id before it can be made to fall by that id.
        game().cdm->registerCharaData(++id, species, CharaStat::CHARA_STAT_FALL);
        scene().startCharaFall(id, 100, 300);
    }
    EXPECT_EQ(host().takeSounds(), (Names{"Den1Sound", "Den1Sound", "Den2Sound", "Den3Sound",
                                          "Den4Sound", "Den5Sound", "Den5Sound", "Den1Sound"}));
    // The sum is beyond what a 32-bit integer holds, and its half is rounded up: 3000000000.5 is
    // shown as 3000000001.
    scene().endFever2(3'000'000'000.5);
    EXPECT_EQ(textOf(hud().header, "money_text"), "3000000001");
}

TEST_F(FeverTest, PointsWonDuringTheLogoStayOnTheBoardButTheBurstWinsNone)
{
    play(quietSave().greenLv(9).inTree(0, 0));
    tap(hud().header.adMovie_btn);
    burstBalloon();
    EXPECT_FALSE(scene().child("feverPoint_mc").isVisible());
    // 60 frames are fewer than the 64 of the logo, so this panda is felled before the fever time
    // begins.
    ASSERT_TRUE(framesUntil([&] { return !shown("PandaA").empty(); }, 60));
    tap(centreOf(*shown("PandaA").at(0)));
    ASSERT_TRUE(reach(FEVER_STAT_FEVERTIME));
    EXPECT_TRUE(scene().child("feverPoint_mc").isVisible());
    // Exactly one panda's points: the one in the tree at the burst would have made it two.
    EXPECT_EQ(textOf(scene(), "feverPoint_mc/_text"),
              std::to_string(toInt(pro().getCharaPoint(0, 0))) + "pt");
}

TEST_F(FeverTest, AWaitingBalloonOutlivesARestartButARunningFeverDoesNot)
{
    play(quietSave());
    tap(hud().header.adMovie_btn);
    frames(3);
    EXPECT_FALSE(hud().header.adMovie_btn.isVisible());
    resume();
    // Works only if the balloon is still waiting after the restart, because the ad button is not
    // tapped again.
    burstBalloon();
    frames();
    resume();
    EXPECT_EQ(scene().feverStat(), FEVER_STAT_NONE);
    EXPECT_FALSE(hud().yindaoTips.isVisible());
}

struct VideoTest : FeverTest {
    // Two calls use up the two free fevers, so the next tap on the ad button has to go through a
    // video.
    void playWithoutFreeFevers(const PreparedSave& save)
    {
        play(save);
        game().adManager->calFeverTimes();
        game().adManager->calFeverTimes();
    }

    void watchVideo()
    {
        ASSERT_TRUE(framesUntil([&] { return stage().findChild("ad_video") != nullptr; }, 5));
        // The video must have appeared before its absence can mean that it has ended. The two
        // frames after that leave time for the reward to arrive.
        ASSERT_TRUE(framesUntil([&] { return !stage().findChild("ad_video"); }));
        frames(2);
    }

    // Reads the tip before closing the dialog that holds it. As it returns a string it can use
    // EXPECT but not ASSERT, which needs a void function.
    std::string failureTold()
    {
        EXPECT_TRUE(dialog("AdMovieFailPop")._isActive());
        std::string tip = textOf(dialog("AdMovieFailPop"), "_in/tipText");
        answer("AdMovieFailPop", "_in/close_btn");
        frames(20);
        return tip;
    }
};

TEST_F(VideoTest, AVideoBuysAFeverAndStartsACooldown)
{
    playWithoutFreeFevers(quietSave());
    Header& header = hud().header;
    EXPECT_FALSE(header.feverTime_board.isVisible());
    tap(header.adMovie_btn);
    answer("AdMoviePop", "_in/ok_btn");
    watchVideo();
    burstBalloon();
    finishFever();

    ASSERT_TRUE(header.feverTime_board.isShown());
    auto& time = header.feverTime_board.child<TextField>("time_text");
    // The cooldown is five minutes, and the fever just played has already taken some of the first
    // one.
    EXPECT_TRUE(time.text().starts_with("04:")) << time.text();
    EXPECT_EQ(time.format().color, Header::textColorGray);
    tap(header.adMovie_btn);
    EXPECT_EQ(failureTold(), "视频还在赶来的路上，请在倒计时结束后再来哟～");
    tap(box().position());
    frames();
    EXPECT_EQ(time.format().color, Header::textColorWhite);

    // 300,000 milliseconds are the full five minutes, so the board is gone whatever was left on
    // it.
    host().passTime(300'000);
    resume();
    EXPECT_FALSE(hud().header.feverTime_board.isVisible());
    tap(hud().header.adMovie_btn);
    EXPECT_TRUE(activeDialogs().empty()) << "it is explained only once";
    watchVideo();
    EXPECT_EQ(scene().feverStat(), FEVER_STAT_SET);
}

TEST_F(VideoTest, AVideoClosedEarlyGivesNothingAndSaysSo)
{
    playWithoutFreeFevers(quietSave());
    tap(hud().header.adMovie_btn);
    answer("AdMoviePop", "_in/ok_btn");
    frames(30);
    tap(stage().child("ad_video/close_btn"));
    frames(2);
    EXPECT_EQ(failureTold(), "未完整播放视频，奖励获取失败");
    EXPECT_EQ(scene().feverStat(), FEVER_STAT_NONE);
    // A video broken off does not count as the first one, so the explanation will be given again.
    EXPECT_TRUE(RewardVideos::isFirstViewTipsFerver());
}

TEST_F(VideoTest, TheBambooVideoFillsTheStockUnlessItIsFullOrNoVideoIsThere)
{
    play(quietSave().sasaNum(150));
    tap(hud().footer.adMovie_btn);
    answer("AdMoviePop", "_in/ok_btn");
    watchVideo();
    EXPECT_EQ(stm().sasaNum(), 200);
    // Unlike the fever's video, this one starts no cooldown.
    EXPECT_EQ(stm().lastAdMoviePlayTime(), 0);
    frames(20);
    tap(hud().footer.adMovie_btn);
    frames(5);
    EXPECT_TRUE(activeDialogs().empty() && !stage().findChild("ad_video"));

    // Has to be set before play(), which starts a new game with these options.
    options.settings["adsAvailable"] = false;
    play(quietSave().sasaNum(150));
    tap(hud().footer.adMovie_btn);
    EXPECT_EQ(failureTold(), "视频正在赶来的路上，请稍后再试");
    EXPECT_EQ(stm().sasaNum(), 150);
}

struct GoldTest : FeverTest {
    GoldPandaTimeStat gold() { return scene().goldPandaTimeStat(); }
    void tapGoldenPanda() { tap(centreOf(scene().charaField().goldPanda_mc)); }

    /// A player who has met three species and whose last gold time began so long ago.
    PreparedSave visitedSave(double agoMs)
    {
        PreparedSave save = quietSave().meet(1, 2);
        save.game.releaseGoldPandaFlg = true;
        // The save's lastFeverTime serves as the present here, so an agoMs of 0 means a gold time
        // that has only just begun.
        save.game.lastGoldPandaTime = save.game.lastFeverTime - agoMs;
        return save;
    }

    // Needs a golden panda that is ready to be found; on return the gold time is running.
    void dropGoldenPanda()
    {
        ASSERT_EQ(gold(), GOLDPANDA_TIME_STAT_STARTTAIKI);
        tapGoldenPanda();
        ASSERT_TRUE(framesUntil([&] { return gold() == GOLDPANDA_TIME_STAT_ONTIME; }));
    }
};

TEST_F(GoldTest, ItComesWithTheThirdSpeciesAndBringsTheRichestForItsTime)
{
    play(quietSave().greenLv(9).meet(1).release(2).stars(1, 7).inTree(2, 0));
    EXPECT_EQ(gold(), GOLDPANDA_TIME_STAT_NONE);
    tap(centreOf(*shown("PandaA").at(0)));
    dismissBoard();
    answer("ShinshuPop", "close_btn");
    frames(15);
    ASSERT_EQ(gold(), GOLDPANDA_TIME_STAT_SET);
    // Tapped while still in SET, it starts no gold time that would outlast the restart:
    // dropGoldenPanda() next insists on STARTTAIKI.
    tapGoldenPanda();
    frames();

    resume();
    dropGoldenPanda();
    EXPECT_TRUE(scene().child("gold_eff").isShown());
    EXPECT_FALSE(stm().goldPandaStockFlg());
    const std::size_t earlier = game().cdm->records().size();
    stm().setToujouPoint(1'400'000);
    // The gold time lasts 660 frames, so it still runs after 659 and is over one frame later.
    frames(659);
    const auto& records = game().cdm->records();
    // At least six newcomers are required, so that the loop below has something to check. They
    // must be of species 1, whose seven stars make it richer than species 2.
    ASSERT_GT(records.size(), earlier + 5);
    for (std::size_t index = earlier; index < records.size(); ++index)
        EXPECT_EQ(records[index].charaType(), 1);

    EXPECT_EQ(gold(), GOLDPANDA_TIME_STAT_ONTIME);
    frames();
    EXPECT_EQ(gold(), GOLDPANDA_TIME_STAT_NONE);
    EXPECT_TRUE(scene().charaField().koara_mc._isActive());
    frames(25);
    EXPECT_FALSE(scene().child("gold_eff").isShown());
}

TEST_F(GoldTest, OneThatNobodyFindsLeavesAfterAMinute)
{
    play(visitedSave(0));
    stm().setLastGoldPandaTime(0);
    // With a last time of 0 it comes on this frame. The present time is then put back, and the
    // panda stays for 1320 more frames and leaves on the next.
    frames();
    stm().setLastGoldPandaTime(stm().nowTime());
    frames(1320);
    EXPECT_TRUE(scene().isGoldPandaActive());
    frames();
    EXPECT_FALSE(scene().isGoldPandaActive());
    EXPECT_TRUE(scene().charaField().koara_mc._isActive());
}

TEST_F(GoldTest, LaterVisitsAreDrawnAndComeSoonerOnALowStock)
{
    constexpr double minute = 60'000;
    struct Case {
        double ago;
        int toujouLv, stock, draw;
        bool comes;
    };
    // At 29 minutes even a draw of 1 fails. At 31 a draw of 1 brings it, and on a low stock a draw
    // of up to 5. What counts as low shrinks with toujouLv: 119 is low at 0 and 19 still is at 3,
    // but at 4 not even an empty stock is.
    for (const Case& c : {Case{29 * minute, 0, 0, 1, false}, Case{31 * minute, 0, 119, 5, true},
                          Case{31 * minute, 0, 119, 6, false}, Case{31 * minute, 0, 120, 2, false},
                          Case{31 * minute, 0, 120, 1, true}, Case{31 * minute, 3, 19, 5, true},
                          Case{31 * minute, 4, 0, 2, false}, Case{1441 * minute, 0, 0, 1, false}}) {
        play(visitedSave(0).sasaNum(c.stock));
        // Set after play(), so that the start itself sees a visit only just made and the queued
        // draw is left to play_loop().
        stm().setLastGoldPandaTime(stm().nowTime() - c.ago);
        random().queueBetween(1, 10'000, c.draw);
        scene().gold.play_loop(c.toujouLv);
        EXPECT_EQ(gold() == GOLDPANDA_TIME_STAT_SET, c.comes)
            << c.ago / minute << " minutes, stock " << c.stock << ", draw " << c.draw;
    }

    // After a day it waits for a balloon.
    tap(hud().header.adMovie_btn);
    // The game of the last case, 1441 minutes after the last visit, is still running; the balloon
    // now brings what the draw of 1 did not.
    frames();
    EXPECT_EQ(gold(), GOLDPANDA_TIME_STAT_SET);
}

TEST_F(GoldTest, AFeverCutsAGoldTimeShortAndMakesUpForAYoungOne)
{
    for (const auto& [age, madeUp] : {std::pair{200, true}, {300, false}}) {
        PreparedSave save = visitedSave(0);
        save.game.goldPandaStockFlg = true;
        play(save);
        dropGoldenPanda();
        tap(hud().header.adMovie_btn);
        // The wait for the balloon comes on top of this, so the gold time is somewhat older than
        // age when the fever cuts it short.
        frames(age);
        burstBalloon();
        frames();
        EXPECT_EQ(gold(), GOLDPANDA_TIME_STAT_NONE);
        finishFever();
        EXPECT_EQ(gold() == GOLDPANDA_TIME_STAT_SET, madeUp) << age;
    }
}

} // namespace
} // namespace lunvasso
