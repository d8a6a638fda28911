/*
 * Plays out how dialogs open, cover one another and give way at the start of the scene, in the
 * menu and after a level-up. A test usually builds a PreparedSave, hands it to play(), then moves
 * time on with frames() and touches the scene through tap() and answer(). Flags that play() would
 * already act on are changed through stm() afterwards, so that they first count at the event under
 * test. The first test instead drives a DialogStack of its own with small recording popups.
 */
#include "ads/AdManager.h"
#include "scene/SceneTest.h"
#include "scene/popups/DialogStack.h"
#include "shell/SceneController.h"

namespace lunvasso {
namespace {

using Names = std::vector<std::string>;

struct DialogFlowTest : SceneTest {
    // Goes through the menu's green tab and returns as soon as the level-up runs, so callers count
    // their frames from there. The save must hold enough money for the purchase. A failed ASSERT
    // leaves only this helper; the calling test runs on.
    void buyGreenLevel()
    {
        tap(box().position());
        answer("MenuPop", "green_tab");
        frames(20);
        tap(dialog("MenuPop").child("MenuPanel_Green/buyAnime_mc/_in/buy_btn"));
        ASSERT_TRUE(framesUntil([&] { return scene().levelUp.isRunning(); }));
    }
};

TEST_F(DialogFlowTest, PriorityNotTheOrderOfOpeningDecidesWhoIsInFront)
{
    struct Probe : PopUp {
        Probe(Main& root, DialogHost& host, std::string& notes, char letter)
            : PopUp("Dimmer", root, host), log(notes), mark(letter)
        {
        }
        // The log gets the popup's letter with a minus when it is told to go behind and with a
        // plus when it is told to come forward.
        void toHaimen() override { log += {mark, '-'}; }
        void toSaizenmen() override { log += {mark, '+'}; }
        std::string& log;
        char mark;
    };
    play(quietSave());
    // Declared before the stack so that it outlives the probes, which keep a reference to it.
    std::string log;
    DialogStack stack;
    for (char letter : {'a', 'b', 'c'})
        stack.add<Probe>(game(), scene(), log, letter);
    const auto open = [&](int index) { stack.openPopUp(*stack.all().at(index)); };
    const auto close = [&](int index) {
        stack.all().at(index)->_close();
        stack.handOver(*stack.all().at(index));
    };

    // The probe added last ranks first. Opening c sends a behind (a-), and b, though opened after
    // c, goes behind it at once (b-). Closing c brings b forward and not a; closing a then tells b
    // nothing.
    open(0);
    open(2);
    open(1);
    EXPECT_EQ(std::exchange(log, {}), "a-b-");
    close(2);
    EXPECT_EQ(std::exchange(log, {}), "b+");
    close(0);
    EXPECT_EQ(log, "a-");
}

TEST_F(DialogFlowTest, TheMenuSendsTheFooterAndTheButtonsAwayAndTheBoxShowsItsNews)
{
    play(quietSave());
    EXPECT_FALSE(box().child("notice1").isVisible());
    tap(box().position());
    frames(40);
    EXPECT_TRUE(hud().header.isVisible());
    EXPECT_FALSE(hud().footer.isVisible() || hud().camera_btn.isVisible() ||
                 hud().yindaoTips.isVisible());
    EXPECT_EQ(scene().indexOf(hud().header), scene().indexOf(dialog("MenuPop")) + 1);

    // The money arrives while the menu is open, yet notice1 is looked for only once the menu has
    // closed and the footer and buttons are back.
    scene().addMoneyBoard(pro().getExpLvUp(0));
    answer("MenuPop", "close_btn");
    frames(40);
    EXPECT_TRUE(hud().footer._isActive() && hud().camera_btn._isActive() &&
                hud().yindaoTips._isActive());
    EXPECT_TRUE(box().child("notice1").isVisible());
}

TEST_F(DialogFlowTest, WhatFollowsTheTitleDependsOnWhatThePlayerHasAnswered)
{
    struct Case {
        int greenLv;
        bool anke, reviewed;
        int declined;
        bool endSeen;
        Names dialogs;
    };
    for (const Case& c : {
             // AnkePop comes first, from level 2. ReviewPop waits for it to be answered and, after
             // one refusal, for level 6; after three refusals it stays away. At level 9 an unseen
             // EndKakuninPop goes before the review.
             Case{1, false, false, 0, false, {}},
             Case{2, false, false, 0, false, {"AnkePop"}},
             Case{2, true, false, 0, false, {"ReviewPop"}},
             Case{5, true, false, 1, false, {}},
             Case{6, true, false, 1, false, {"ReviewPop"}},
             Case{6, true, true, 1, false, {}},
             Case{9, true, false, 2, false, {"EndKakuninPop"}},
             Case{9, true, false, 2, true, {"ReviewPop"}},
             Case{9, true, false, 3, true, {}},
         }) {
        SCOPED_TRACE(testing::Message() << "level " << c.greenLv << ", declined " << c.declined);
        PreparedSave save = quietSave().greenLv(c.greenLv);
        save.game.ankePopCheckFlg = c.anke;
        save.game.reviewFlg = c.reviewed;
        save.game.reviewPopCnt = c.declined;
        save.game.endKakuninFlg = c.endSeen;
        play(save);
        EXPECT_EQ(activeDialogs(), c.dialogs);
        EXPECT_EQ(std::ranges::count_if(
                      host().takeConsoleLines(),
                      [](auto& line) { return line.starts_with("attribution: event"); }),
                  c.dialogs == Names{"AnkePop"} ? 1 : 0);
    }
}

TEST_F(DialogFlowTest, AStoredAnnouncementIsMadeOnce)
{
    PreparedSave save = quietSave();
    save.game.yokokuNewCharaStatArray = {0, 1, 1};
    play(save);
    EXPECT_EQ(textOf(hud().text_board, "targetTextField"), pro().getSystemText("YOKOKU_NEW_CHARA"));
    resume();
    EXPECT_FALSE(hud().text_board._isActive());
}

TEST_F(DialogFlowTest, AnAnnouncementDoesNotTakeTheBoardFromADiscovery)
{
    PreparedSave save = quietSave().release(1).onGround(1);
    save.game.yokokuNewCharaStatArray = {0, 0, 1};
    play(save);
    frames(framesIn(10));
    dismissBoard();
    answer("ShinshuPop", "close_btn");
    EXPECT_TRUE(activeDialogs().empty());
}

TEST_F(DialogFlowTest, AFullScreenHouseAdTakesTheTitlesPlaceForAReturningPlayer)
{
    const auto startAfterHouseAd = [&] {
        // Set again before each change of scene, since the helper stands for a new advertisement
        // every time.
        game().adManager->zengamenCnt = 1;
        game().sceneController->toScene(SceneClass::title);
        awaitScene();
    };
    play(quietSave().greenLv(9));
    // At level 9 an unset flag opens EndKakuninPop at the start, so it is cleared only after
    // play() to leave the dialog for the start behind the advertisement.
    stm().setEndKakuninFlg(false);
    startAfterHouseAd();
    EXPECT_EQ(activeDialogs(), Names{"EndKakuninPop"});
    EXPECT_TRUE(hud().header.isVisible() && hud().footer.isVisible() && hud().end_btn._isActive());

    game().startTitleFlg = true;
    startAfterHouseAd();
    EXPECT_EQ(activeDialogs(), Names{"TitlePop"});

    game().startTitleFlg = false;
    stm().setTutoStat(Pro::TUTO_STAT_INIT);
    startAfterHouseAd();
    EXPECT_EQ(activeDialogs(), Names{"TitlePop"}) << "its closing starts the tutorial";
}

TEST_F(DialogFlowTest, ALevelUpSwapsTheForestOnItsFiftySixthFrameAndHoldsTheGameUntilItIsRead)
{
    play(quietSave().greenLv(4).money(5e6).sasaNum(50).inTree(0, 0));
    stm().setAnkePopCheckFlg(false);
    buyGreenLevel();
    const int stock = stm().sasaNum();
    // The old field is still there after 54 frames and the new one comes with the next. The
    // fifty-sixth of the name also counts the frame on which buyGreenLevel() saw the level-up
    // running.
    frames(54);
    EXPECT_EQ(scene().charaField().className(), "CharaFieldEx4");
    frames();
    EXPECT_EQ(scene().charaField().className(), "CharaFieldEx5");
    EXPECT_EQ(scene().indexOf(scene().charaField()) + 1, scene().indexOf(scene().charaField2));

    frames(framesIn(15));
    // The unread board must hold the game: the tap fells no panda and, over these 15 seconds, the
    // stock of about 50 does not grow although it is far from full.
    tap(centreOf(*shown("PandaA").at(0)));
    EXPECT_EQ(countOf(CharaStat::CHARA_STAT_FALL), 0);
    EXPECT_EQ(stm().sasaNum(), stock);

    dismissBoard();
    ASSERT_TRUE(framesUntil([&] { return !activeDialogs().empty(); }, 20));
    EXPECT_EQ(activeDialogs(), (Names{"AnkePop", "ItemNumUpPop"}));
    // Both dialogs are open at once. ItemNumUpPop is answered first, then AnkePop, whose btn2
    // leads on to ThanksPop; the level-up ends after the last of them.
    answer("ItemNumUpPop", "_in/close_btn");
    frames(10);
    answer("AnkePop", "_in/btn2");
    answer("ThanksPop", "_in/close_btn");
    ASSERT_TRUE(framesUntil([&] { return !scene().levelUp.isRunning(); }, 30));
    frames();
    EXPECT_GT(stm().sasaNum(), stock);
}

TEST_F(DialogFlowTest, TheTopLevelEndsInTheNoticeThatStartsTheStory)
{
    PreparedSave save = quietSave().greenLv(8).money(2e10);
    // Can be unset in the save here, because at level 8 the start does not yet open the notice;
    // buying level 9 does.
    save.game.endKakuninFlg = false;
    play(save);
    buyGreenLevel();
    dismissBoard();
    EXPECT_TRUE(hud().end_btn._isActive());
    answer("EndKakuninPop", "_in/close_btn");
    EXPECT_TRUE(stm().endKakuninFlg());
    EXPECT_TRUE(
        framesUntil([&] { return game().sceneController->getStartClass() == SceneClass::movie; }));
}

TEST_F(DialogFlowTest, ASpeciesThatLandsDuringALevelUpIsMetAfterIt)
{
    play(quietSave().money(5000).release(1).inTree(1, 0));
    tap(centreOf(*shown("PandaA").at(0)));
    buyGreenLevel();
    // The first board belongs to the level-up, and species 1 is still unregistered after it. The
    // second one leads to ShinshuPop, so the discovery has waited its turn and was not lost.
    dismissBoard();
    EXPECT_FALSE(stm().isCharaZukanRegistered(1));

    dismissBoard();
    answer("ShinshuPop", "close_btn");
    frames(40);
    EXPECT_TRUE(stm().isCharaZukanRegistered(1));
    EXPECT_TRUE(activeDialogs().empty() && hud().header._isActive() && hud().footer._isActive());
}

} // namespace
} // namespace lunvasso
