/*
 * Checks where the head-up display stands on different screens, how its footer, gauge and text
 * board move and what they show, and what its buttons lead to. Most tests start a game with
 * play(), change something through stm(), a tap or a direct call to the piece, let frames pass and
 * then read the display tree. Options such as the screen size are set before play(), because the
 * new game is built from them.
 */
#include "scene/SceneTest.h"
#include "shell/SceneController.h"
#include "shell/util/StoredNumber.h"

namespace lunvasso {
namespace {

using HudTest = SceneTest;

TEST_F(HudTest, EverythingKeepsToTheScreensEdgesAndClearOfTheBanner)
{
    for (const Size screen : screens) {
        SCOPED_TRACE(screen.width);
        options.screen = screen;
        // Level 9 is needed for end_btn, which stays hidden at level 8.
        play(quietSave().greenLv(9));
        const Rect visible = Stage::visibleArea(screen);
        const Rect banner = stage().child("ad_banner").stageBounds();
        // The 640 by 1120 stage without the strips of stdX and stdY cut off on both sides. With 0
        // and 80 it would run from y 80 to 1040, and the footer would stand at 1040 - 220 = 820.
        const Rect edges{1.0 * game().stdX, 1.0 * game().stdY, 640.0 - 2 * game().stdX,
                         1120.0 - 2 * game().stdY};

        for (const DisplayObject* button : std::initializer_list<const DisplayObject*>{
                 &hud().header.adMovie_btn, &hud().camera_btn, &hud().help_btn, &hud().end_btn,
                 &hud().footer.sasa_mc, &hud().footer.adMovie_btn}) {
            const Rect box = button->stageBounds();
            // The topmost target at the button's centre must be the button itself, so nothing may
            // lie over it.
            EXPECT_EQ(&stage().targetAt(box.centre()), button) << button->name();
            EXPECT_TRUE(visible.contains({box.left(), box.top()})) << button->name();
            EXPECT_TRUE(visible.contains({box.right(), box.bottom()})) << button->name();
            EXPECT_LT(box.centre().y + 32, banner.top()) << button->name();
        }
        EXPECT_NEAR(hud().header.adMovie_btn.stageBounds().top(), edges.top(), 12);
        EXPECT_NEAR(hud().help_btn.stageBounds().right(), edges.right(), 12);
        EXPECT_NEAR(hud().yindaoTips.stageBounds().left(), edges.left(), 12);
        EXPECT_EQ(hud().footer.y(), edges.bottom() - 220);
        // The board has to move with the footer: 61 between their y values on each screen, as in
        // the layout with the footer at 900.
        EXPECT_EQ(hud().text_board.y() - hud().footer.y(), 961 - 900) << "over the footer";
        // The tail of the tips has to point at the ad button, wherever the screen's edges have put
        // the two.
        EXPECT_NEAR(centreOf(hud().yindaoTips.child("_in/tail_mc")).x,
                    centreOf(hud().header.adMovie_btn).x, 2);

        // Closed, nothing of them is left on the screen when they are hidden.
        hud().closeAll();
        frames(40);
        for (const DisplayObject* piece : std::initializer_list<const DisplayObject*>{
                 &hud().camera_btn, &hud().help_btn, &hud().end_btn, &hud().yindaoTips}) {
            // Being invisible is not enough: their bounds must also have left the visible area.
            EXPECT_FALSE(piece->isVisible() || piece->stageBounds().overlaps(visible))
                << piece->name();
        }
    }
}

TEST_F(HudTest, TheFooterSlidesAndFadesByAFifthAndTurnsBackWhereItIs)
{
    play(quietSave());
    Footer& footer = hud().footer;
    // Each frame covers a fifth of the way still to go. After two frames 0.8 * 0.8 = 0.64 of it is
    // left, which is also the alpha. For a height of 200 the footer would be at 972, and one frame
    // after turning back at 957.6.
    const double travel = toInt(footer.height());
    footer._close();
    frames(2);
    EXPECT_NEAR(footer.y(), 900 + travel * 0.36, 1);
    EXPECT_NEAR(footer.alpha(), 0.64, 1e-9);
    footer._open();
    frames();
    EXPECT_NEAR(footer.y(), 900 + travel * 0.36 * 0.8, 1);
    EXPECT_FALSE(footer._isActive());
    ASSERT_TRUE(framesUntil([&] { return footer._isActive(); }, 25));
    // Steps of a fifth alone would only come near the goal, so the exact values show that the
    // footer is set in place at the end.
    EXPECT_EQ(footer.y(), 900);
    EXPECT_EQ(footer.alpha(), 1);
}

TEST_F(HudTest, TheFooterTellsTheStockAndTheTimeUntilItIsFull)
{
    play(quietSave());
    Footer& footer = hud().footer;
    const auto timeShown = [&]() -> std::string {
        const Clip& board = footer.child<Clip>("counter_board");
        if (!board.isVisible())
            return "";
        std::string text;
        for (const char* name : {"digit1", "digit0"}) {
            // A digit's clip shows 0 on its first frame, hence the 1 taken off. A hidden leading
            // digit is left out, so one minute reads 1 and not 01.
            if (board.child(name).isVisible())
                text += std::to_string(board.child<Clip>(name).frame() - 1);
        }
        return text + (footer.child<Clip>("tanni_mc").frame() == 1 ? " min" : " s");
    };

    struct Case {
        int stock;
        std::string time;
        bool low;
    };
    for (const Case& c :
         {Case{0, "33 min", true}, Case{99, "16 min", true}, Case{100, "16 min", false},
          Case{194, "1 min", false}, Case{195, "50 s", false}, Case{200, "", false}}) {
        SCOPED_TRACE(c.stock);
        stm().setSasaNum(c.stock);
        // Starts the wait for the next bamboo afresh, so that no time already passed shortens the
        // one shown.
        stm().setLastSasaNumUpdateTime(stm().nowTime());
        frames(24);
        EXPECT_EQ(timeShown(), c.time);
        EXPECT_EQ(footer.child("adMovie_fkds").isVisible(), c.low);
        EXPECT_EQ(footer.child<TextField>("count_text").format().color,
                  c.low ? 0xFF0000U : 0x717071U);
        EXPECT_EQ(footer.sasa_mc.isVisible(), c.stock > 0);
    }
}

TEST_F(HudTest, TheAppearanceGaugeFillsOnceForEachLevel)
{
    play(quietSave());
    auto& gauge = hud().footer.child<ToujouGauge>("toujou_gauge");
    const Rect window = gauge.child("window").boundsInParent();
    // A level takes 750,000 points, so 375,000 fill half of the first, and 750,000 begin the
    // second with an empty gauge. Level 5 is the last: at 3,750,000 it stays full and does not
    // turn into an empty sixth.
    for (const auto& [points, level, filled] : {std::tuple{0, "1", 0.0},
                                                {375'000, "1", 0.5},
                                                {750'000, "2", 0.0},
                                                {3'749'999, "5", 1.0},
                                                {3'750'000, "5", 1.0}}) {
        gauge.disp(points);
        EXPECT_EQ(textOf(gauge, "toujouLv_text"), level) << points;
        EXPECT_NEAR(gauge.child("_in").boundsInParent().right(),
                    window.left() + window.width * filled, 0.1)
            << points;
    }
}

TEST_F(HudTest, TheEndButtonComesOnlyAtTheTopLevelAndLeavesForTheStory)
{
    play(quietSave().greenLv(8));
    EXPECT_FALSE(hud().end_btn.isVisible());
    play(quietSave().greenLv(9));
    // A tap on the button is enough to leave for the movie scene; no dialog has to be answered.
    tap(hud().end_btn);
    EXPECT_TRUE(
        framesUntil([&] { return game().sceneController->getStartClass() == SceneClass::movie; }));
}

TEST_F(HudTest, ThePhotoShowsTheForestWithoutTheHeadUpDisplay)
{
    play(quietSave().greenLv(9));
    // Puts the text board on the screen too, so that the photo has it to leave out.
    scene().showBoardText({"你好", {}, {}});
    const auto drawn = [](const ImagePtr& image) { return image->content.size(); };
    const ImagePtr photo = scene().getCameraPhoto();
    EXPECT_EQ(photo->bounds(), (Rect{0, 0, 640, 1020}));

    for (DisplayObject* piece : std::initializer_list<DisplayObject*>{
             &hud().header, &hud().footer, &hud().camera_btn, &hud().help_btn, &hud().end_btn,
             &hud().yindaoTips, &hud().text_board}) {
        // Taking the photo must leave each piece visible. Only after this check is it hidden by
        // hand, to draw the same forest for comparison.
        EXPECT_TRUE(piece->isVisible()) << piece->name();
        piece->hide();
    }
    // Compares how much was drawn, not the pictures themselves.
    EXPECT_EQ(drawn(photo), drawn(scene().drawToImage({640, 1020}, {}, 0)));
    EXPECT_FALSE(dialog("GreenLvUpPop").isVisible());

    // The loop above has hidden the button, and it must be visible again to be tapped.
    hud().camera_btn.show();
    tap(hud().camera_btn);
    EXPECT_EQ(activeDialogs(), std::vector<std::string>{"CameraPop"});
}

TEST_F(HudTest, TheTextBoardTypesACharacterAFrameAndTakesTwoTapsAtMost)
{
    play(quietSave());
    TextBoard& board = hud().text_board;
    int dismissals = 0;
    scene().showBoardText({"一二<small>三</small>四", {}, [&] { ++dismissals; }});
    // One character a frame, with the tags taking none: the four characters are written after four
    // frames, and the fifth completes the board.
    frames(2);
    EXPECT_EQ(textOf(board, "targetTextField"), "一二");
    frames(2);
    EXPECT_FALSE(board._isComplete());
    frames();
    EXPECT_TRUE(board._isComplete() && board.child("tap_mark").isShown());
    EXPECT_EQ(textOf(board, "targetTextField"), "一二三四");
    EXPECT_NE(board.child<TextField>("targetTextField").htmlText().find("SIZE=\"18\""),
              std::string::npos);
    // The text is complete, so one tap closes the board and calls the function given with it.
    tap(board);
    EXPECT_FALSE(board.isVisible());
    EXPECT_EQ(dismissals, 1);

    // The small tag is left open on purpose of the example: the first tap writes out the rest, the
    // second closes. This text brings no function, so dismissals stays at 1.
    scene().showBoardText({"五六<small>七", {}, {}});
    tap(board);
    EXPECT_TRUE(board._isComplete());
    tap(board);
    EXPECT_FALSE(board._isActive());
    EXPECT_EQ(dismissals, 1);
}

TEST_F(HudTest, TheKoalasVoiceLastsOnlyWhileItsSpeechIsBeingWritten)
{
    // The functions ask for hud() only when they run, because each round below starts a new game.
    const std::map<std::string, std::function<void()>> interruptions{
        {"the text's end", [&] { frames(30); }},
        {"a tap", [&] { tap(hud().text_board); }},
        {"the board's end", [&] { hud().text_board._end(); }},
        {"another text",
         [&] {
             scene().showBoardText({"你好", {}, {}});
         }},
        {"a long absence and then a short one",
         [&] {
             host().away(3'600'000);
             awaitScene();
             host().away(1000);
         }},
    };
    for (const auto& [name, interrupt] : interruptions) {
        play(quietSave());
        // 28 characters last well beyond the three frames before the interruption, but not beyond
        // the 30 of the first case.
        hud().text_board.setText(std::string(28, 'a'));
        hud().text_board._start({}, true);
        frames(3);
        EXPECT_GT(timesHeard("VoiceSound"), 0);
        interrupt();
        // Drops what was heard up to the interruption, so that only a voice going on after it is
        // counted.
        host().takeSounds();
        frames(framesIn(10));
        EXPECT_EQ(timesHeard("VoiceSound"), 0) << "after " << name;
    }
}

TEST_F(HudTest, TheHiddenMoreGamesButtonWouldOpenThePageAndRememberTheNumber)
{
    options.settings["remote"] = Value::Object{{"getmoregames", "7"}};
    play(quietSave());
    DisplayObject& button = hud().header.child("jisha_btn");
    EXPECT_FALSE(button.isVisible() || hud().header.child("reddot").isVisible());

    // Shown by hand, since the game keeps it hidden; what a tap does can still be tested.
    button.show();
    tap(button);
    EXPECT_EQ(host().takeOpenedAddresses().size(), 1U);
    EXPECT_EQ(
        std::ranges::count(host().takeConsoleLines(), "analytics: getmoregames_click initiative"),
        1);
    // The stored number is the 7 that the remote setting gave as text. The extra parentheses keep
    // the comma in the braces from splitting the macro's arguments.
    EXPECT_EQ((StoredNumber{"getmoregames", "count"}.read()), 7);
}

} // namespace
} // namespace lunvasso
