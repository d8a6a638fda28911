/*
 * Plays whole stretches of the game through its real scene, menus, dialogs and save, mostly by
 * tapping what is on the screen. Each test prepares a save, starts it with play(), and then walks
 * from dialog to dialog, checking the coins, the store on disk and what the forest shows. Several
 * tests call resume() half way to see that the progress outlasts it. The last two open the help or
 * every dialog on each screen size and check where things lie. References into the scene are
 * looked up afresh after a resume() or a new play().
 */
#include "dialogs/celebrations/ShinshuPop.h"
#include "field/forest/ItemPut.h"
#include "scene/SceneTest.h"
#include "shell/SceneController.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Names = std::vector<std::string>;

/// The whole game, played by presses alone.
struct JourneyTest : SceneTest {
    void openMenuOn(std::string_view tab)
    {
        tap(centreOf(box()));
        answer("MenuPop", tab);
    }
    void tapInMenu(const std::string& path)
    {
        frames(12); // Whatever was in front has faded by then.
        tap(dialog("MenuPop").child(path));
    }
    void closeMenu()
    {
        tapInMenu("close_btn");
        passInterstitial();
        frames(12);
        ASSERT_THAT(activeDialogs(), IsEmpty());
    }
    // Gives the ad one frame to turn up and returns whether it did, so callers can either assert
    // on it or simply get past it. The 100 frames let the ad's close button come into use before
    // it is pressed.
    bool passInterstitial()
    {
        frames();
        if (!stage().findChild("ad_interstitial"))
            return false;
        frames(100);
        tap(stage().child("ad_interstitial/close_btn"));
        frames();
        return true;
    }
    void knockDownTreePandas()
    {
        for (const DisplayObject* panda : shown("PandaA"))
            tap(centreOf(*panda));
    }
    // Checks the purse in memory and in the store. The expected sum may drift through repeated
    // subtraction and gets a tolerance, but the saved value must equal the one in memory exactly.
    void expectCoins(double coins)
    {
        frames();
        EXPECT_NEAR(stm().money(), coins, 1e-4);
        EXPECT_EQ(valueOf(readStore(dataFolder.path()), "_money"), Value(stm().money()));
    }
    std::vector<int> itemsInForest()
    {
        std::vector<int> items;
        for (const DisplayObject* slot : shown("ItemPut"))
            items.push_back(dynamic_cast<const ItemPut&>(*slot).itemNo());
        // The numbers come in the order in which the slots are found, and an empty forest gives an
        // empty list.
        return items;
    }
};

TEST_F(JourneyTest, ASpeciesIsReleasedRaisedToTheTopMetAndReadAbout)
{
    const std::string row = "MenuPanel_Ikusei/list/row1/";
    double coins = 20'000;
    play(quietSave().money(coins).toujouPoint(3'000'000));

    openMenuOn("ikusei_tab");
    tapInMenu(row + "buy_btn");
    answer("IkuseiKakuninPop", "_in/buy_btn");
    expectCoins(coins -= pro().getCharaReleasePoint(1));
    answer("ShinshuReleasePop", "close_btn");

    // The release was the first of five closings.
    for (int star = 1; star <= pro().getCharaIkuseiMax(1); ++star) {
        tapInMenu(row + "buy_btn");
        answer("IkuseiKakuninPop2", "_in/buy_btn");
        // The price belongs to the level the species has before the purchase, so the first star is
        // paid at level 0.
        expectCoins(coins -= pro().getCharaIkuseiPoint(1, star - 1));
        answer("CharaLvUpPop", "close_btn");
        // Closings two to five belong to stars 1 to 4, so the ad comes after star 4 and after no
        // other star of this loop.
        EXPECT_EQ(passInterstitial(), star == 4) << star;
        EXPECT_THAT(activeDialogs(), ElementsAre("MenuPop"));
    }
    closeMenu();

    // Keeps emptying the trees until a dialog opens, which happens when the new species has come
    // down. The limit of 100 rounds, 2200 frames, makes the test fail rather than hang if it never
    // comes.
    for (int round = 0; round < 100 && activeDialogs().empty(); ++round) {
        knockDownTreePandas();
        frames(22);
    }
    ASSERT_THAT(activeDialogs(), ElementsAre("ShinshuPop"));
    dismissBoard();
    answer("ShinshuPop", "close_btn");
    frames(12);

    resume();
    // From here on the registration and the seven stars must come through the resume, since
    // nothing sets them again.
    EXPECT_TRUE(stm().isCharaZukanRegistered(1));
    EXPECT_EQ(stm().getCharaLv(1), 7);
    openMenuOn("ikusei_tab");
    tapInMenu(row + "icon");
    const PopUp& details = dialog("CharaDetailPop");
    // The number appears later than the rest of the details, so its text and the camera button
    // have to wait for it.
    ASSERT_TRUE(framesUntil([&] { return details.child("num_mc").isShown(); }));
    EXPECT_EQ(textOf(details, "setsumei_mc/_in/name_text"), "斗笠熊猫");
    EXPECT_EQ(textOf(details, "setsumei_mc/_in/setsumei2_text"), pro().getCharaSetsumei2_2(1));
    EXPECT_EQ(textOf(details, "num_mc/_text"), std::to_string(stm().getCharaTotalNum(1)) + "只");
    tap(details.child("cameraBtn"));
    EXPECT_THAT(activeDialogs(), ElementsAre("MenuPop"));
}

TEST_F(JourneyTest, TheLoupeLingersOverTheLivePandaAndGlidesHomeWhileAllElseStandsStill)
{
    play(quietSave().release(1).inTree(1, 0).onGround(0, 4));
    auto& loupe = dynamic_cast<ShinshuPop&>(dialog("ShinshuPop"));
    const DisplayObject& roupe = loupe.child("roupe_mc");
    const Point home = roupe.position();
    const auto placesOf = [&](int charaType) {
        std::vector<Point> places;
        for (const DisplayObject* panda : shown("PandaB")) {
            if (dynamic_cast<const PandaB&>(*panda).charaType() == charaType)
                places.push_back(panda->position());
        }
        return places;
    };

    knockDownTreePandas();
    ASSERT_TRUE(framesUntil([&] { return loupe._isActive(); }));
    // Taken at the moment the dialog becomes active, as the reference for everything that must
    // stand still until it closes.
    const auto others = placesOf(0);
    // Exactly where the panda came down. at() throws if no panda of species 1 is on the ground, so
    // a missing one cannot slip through.
    const Point landing = placesOf(1).at(0);
    frames(21);
    EXPECT_FALSE(roupe.isShown());
    frames(44);
    // A weak pointer, because a shared one would keep the picture alive and hide whether the next
    // frame lets it go.
    const std::weak_ptr<const Image> snapshot =
        dynamic_cast<const Bitmap&>(loupe.child<Clip>("roupe_mc/_in/_in").childAt(0)).image();
    EXPECT_FALSE(snapshot.expired());
    frames();
    EXPECT_TRUE(snapshot.expired()) << "each frame has a picture of its own";
    EXPECT_TRUE(roupe.isShown());
    // The loupe shows up on the 66th frame after the dialog became active, right over the panda,
    // and is on its way home one frame later.
    EXPECT_EQ(roupe.position(), landing);
    frames();
    EXPECT_NE(roupe.position(), landing);

    ASSERT_TRUE(framesUntil([&] { return hud().text_board._isComplete(); }, 60));
    EXPECT_NEAR(roupe.x(), home.x, 1);
    EXPECT_NEAR(roupe.y(), home.y, 1);
    EXPECT_THAT(textOf(hud().text_board, "targetTextField"), HasSubstr("斗笠熊猫"));
    // However long the player waits, the close button stays away until the text board has been
    // tapped.
    frames(200);
    EXPECT_FALSE(loupe.child("close_btn").isShown());
    tap(hud().text_board);
    answer("ShinshuPop", "close_btn");
    EXPECT_EQ(placesOf(0), others);
    // Once the dialog is gone the other pandas have to move again. Without this check a field that
    // never moves would pass the one above.
    EXPECT_TRUE(framesUntil([&] { return placesOf(0) != others; }));
}

TEST_F(JourneyTest, AnItemIsEarnedTakenPlacedAndExchanged)
{
    // Items are numbered from 1 and rows from 0, so item 1 sits in row0.
    const auto item = [](int itemNo, const std::string& button) {
        return "MenuPanel_Item/list/row" + std::to_string(itemNo - 1) + '/' + button;
    };
    play(quietSave().meet(1, 2).collect(1, 4).onGround(1).own(2));
    // Four were collected before, and this tap brings in the fifth, the number the item's
    // description asks for.
    tap(centreOf(*shown("PandaB").at(0)));
    ASSERT_TRUE(framesUntil([&] { return stm().getCharaTotalNum(1) == 5; }));

    openMenuOn("item_tab");
    tapInMenu(item(1, "get_btn"));
    EXPECT_EQ(textOf(dialog("ItemKakuninPop"), "_in/name_text"), "小锄头");
    EXPECT_THAT(textOf(dialog("ItemKakuninPop"), "_in/setsumei_text"),
                testing::MatchesRegex(".*5只斗笠熊猫.*斗笠熊猫.*"));
    answer("ItemKakuninPop", "_in/close_btn");
    tapInMenu(item(1, "buy_btn"));
    // With one place in the forest and item 1 in it, item 2 is refused. The next tap takes item 1
    // away again, which makes room for the last one.
    tapInMenu(item(2, "buy_btn"));
    EXPECT_THAT(itemsInForest(), ElementsAre(1));
    tapInMenu(item(1, "buy_btn"));
    EXPECT_THAT(itemsInForest(), IsEmpty());
    tapInMenu(item(2, "buy_btn"));
    closeMenu();

    resume();
    EXPECT_TRUE(stm().isItemGet(1));
    EXPECT_THAT(itemsInForest(), ElementsAre(2));
}

TEST_F(JourneyTest, EveryGreenLevelIsBoughtAndBringsItsOwnFollowUps)
{
    // Dialogs that must follow the celebration of a level, in order of appearance. A level that is
    // not listed must bring none.
    const std::map<int, Names> followUps{
        {2, {"AnkePop", "ReviewPop", "ThanksPop"}},
        {5, {"ItemNumUpPop"}},
        {6, {"ReviewPop"}},
        {8, {"ItemNumUpPop"}},
        {9, {"EndKakuninPop"}},
    };
    double coins = 15e9;
    play(PreparedSave().money(coins));
    // Here level is the one being reached, so its price is looked up under level - 1, while the
    // dialog, which counts from one, shows level + 1.
    for (int level = 1; level <= pro().greenLvMax(); ++level) {
        SCOPED_TRACE(level);
        openMenuOn("green_tab");
        tapInMenu("MenuPanel_Green/buyAnime_mc/_in/money_text");
        expectCoins(coins -= pro().getExpLvUp(level - 1));
        dismissBoard();
        EXPECT_EQ(textOf(dialog("GreenLvUpPop"), "_in/nowLv_mc/_text"), std::to_string(level + 1));
        EXPECT_EQ(scene().charaField().className(), "CharaFieldEx" + std::to_string(level));

        Names seen;
        // Answers one dialog after another until none is left, noting each. The first gets 25
        // frames to appear, the later ones 8.
        for (frames(25); !activeDialogs().empty(); frames(8)) {
            const std::string front = seen.emplace_back(activeDialogs().back());
            if (front == "ItemNumUpPop") {
                // Level 5 raises the number of items that can be placed to 2, and level 8 raises
                // it to 3.
                EXPECT_THAT(textOf(dialog(front), "_in/_text"), HasSubstr(level == 5 ? "2" : "3"));
            }
            answer(front, front == "AnkePop" ? "_in/btn0" : "_in/close_btn");
            // Its answer leads out of this scene into the story, so there is nothing left to step
            // through here.
            if (front == "EndKakuninPop")
                break;
            // A dialog that ignored its button would stay in front, and the loop would never end.
            ASSERT_FALSE(dialog(front)._isActive()) << front;
        }
        EXPECT_EQ(seen, followUps.contains(level) ? followUps.at(level) : Names{});
        frames(30);
    }
    ASSERT_TRUE(
        framesUntil([&] { return game().sceneController->getStartClass() == SceneClass::movie; }));

    // The third and last request waits for the return from the story.
    resume();
    EXPECT_EQ(stm().greenLv(), 9);
    answer("ReviewPop", "_in/review_btn");
    EXPECT_EQ(host().takeOpenedAddresses().size(), 1U);
    answer("ThanksPop", "_in/close_btn");
    frames();
    // A second resume must not bring the request back once it has been answered.
    resume();
    EXPECT_THAT(activeDialogs(), IsEmpty());
}

TEST_F(JourneyTest, EachSwitchIsKeptOverARestart)
{
    // The flags record that something is switched off, so true belongs to FRAME_OFF. Member
    // pointers let the flag be read from whichever game is running after a resume.
    const std::vector<std::pair<std::string, bool Main::*>> switches{
        {"bgm_btn", &Main::bgmNGFlg},
        {"se_btn", &Main::seNGFlg},
        {"localPush_mc/localPushFever_btn", &Main::localPushNgFlg_fever},
        {"localPush_mc/localPushSasa_btn", &Main::localPushNgFlg_sasa}};
    play(quietSave());
    openMenuOn("setting_tab");
    // Each switch is turned off in the first round and on again in the second, so both values have
    // to survive. The assertion before the tap makes sure there is a change to see.
    for (const bool off : {true, false}) {
        for (const auto& [button, offFlag] : switches) {
            SCOPED_TRACE(button + (off ? " off" : " on"));
            const std::string path = "MenuPanel_Setting/" + button;
            ASSERT_NE(game().*offFlag, off);
            tapInMenu(path);
            frames(23);
            resume();
            openMenuOn("setting_tab");
            EXPECT_EQ(game().*offFlag, off);
            const Clip& shownSwitch = dialog("MenuPop").child<Clip>(path);
            EXPECT_EQ(shownSwitch.frame(), shownSwitch.frameOf(off ? "FRAME_OFF" : "FRAME_ON"));
        }
    }
}

TEST_F(JourneyTest, AListDraggedByItsButtonsGlidesAndSpringsBackAndNothingIsBought)
{
    PreparedSave save = quietSave().money(1e12).meet(1, 12);
    for (int itemNo = 1; itemNo <= 12; ++itemNo)
        save.own(itemNo);
    play(save);
    for (const auto& [tab, panelName] :
         {std::pair{"ikusei_tab", "MenuPanel_Ikusei"}, {"item_tab", "MenuPanel_Item"}}) {
        SCOPED_TRACE(panelName);
        openMenuOn(tab);
        const Clip& panel = dialog("MenuPop").child<Clip>(panelName);
        const DisplayObject& list = panel.child("list");
        const DisplayObject& knob = panel.child("scroll_tsumami");
        // The row follows the finger, so the release is on the very button that was pressed.
        const auto flick = [&](double step) {
            Point finger = centreOf(panel.child("list/row2/buy_btn"));
            press(finger);
            for (int frame = 0; frame < 2; ++frame, frames())
                move(finger = finger + Point{0, step});
            release(finger);
        };
        frames();
        const double knobTop = knob.y();

        flick(20);
        EXPECT_EQ(list.y(), 40);
        frames(30);
        // The list was already at its top, so pulling it down further just makes it return to 0.
        EXPECT_EQ(list.y(), 0);

        flick(-20);
        EXPECT_EQ(list.y(), -40);
        const double knobAtRelease = knob.y();
        EXPECT_GT(knobAtRelease, knobTop);
        frames(70);
        // After the release the list glides about 228 units beyond the 40 it was dragged.
        EXPECT_NEAR(list.y(), -40 - 228, 1);
        EXPECT_GT(knob.y(), knobAtRelease);

        EXPECT_THAT(activeDialogs(), ElementsAre("MenuPop"));
        closeMenu();
    }
    // Both tabs had a buy button pressed and released twice, with ample money, and none of it may
    // count as a purchase.
    expectCoins(1e12);
    EXPECT_THAT(itemsInForest(), IsEmpty());
}

TEST_F(JourneyTest, TheMenusFifthClosingWaitsForTheInterstitial)
{
    play(quietSave());
    for (int closing = 1; closing <= 5; ++closing) {
        tap(centreOf(box()));
        answer("MenuPop", "close_btn");
        frames(12);
        // On the fifth closing the menu stays active behind the ad, and the footer stays hidden
        // until the ad is gone.
        ASSERT_EQ(activeDialogs(), closing < 5 ? Names{} : Names{"MenuPop"}) << closing;
    }
    EXPECT_FALSE(hud().footer.isShown());
    ASSERT_TRUE(passInterstitial());
    frames(40);
    EXPECT_EQ(dialog("MenuPop").stat(), PopUp::STAT_CLOSED);
    EXPECT_TRUE(hud().footer._isActive());
}

TEST_F(JourneyTest, HammeringTheScreenDuringAPurchasePaysOnce)
{
    // Two taps in each of 40 frames, so that a second press is tried both within the same frame
    // and at every stage of the dialog that follows.
    const auto hammer = [&](Point point) {
        for (int frame = 0; frame < 40; ++frame, frames()) {
            tap(point);
            tap(point);
        }
    };
    // Far more than the first star costs, so a second payment would go through and show up, not be
    // refused for lack of money.
    double coins = 1e6;
    play(quietSave().money(coins));
    openMenuOn("ikusei_tab");
    tapInMenu("MenuPanel_Ikusei/list/row0/buy_btn");
    frames(8);
    hammer(centreOf(dialog("IkuseiKakuninPop2").child("_in/buy_btn")));
    expectCoins(coins -= pro().getCharaIkuseiPoint(0, 0));
    answer("CharaLvUpPop", "close_btn");

    tapInMenu("green_tab");
    hammer(centreOf(dialog("MenuPop").child("MenuPanel_Green/buyAnime_mc/_in/buy_btn")));
    // The two levels below must both have risen by just one, so neither purchase took effect
    // twice.
    expectCoins(coins - pro().getExpLvUp(0));
    EXPECT_EQ(stm().getCharaLv(0), 1);
    EXPECT_EQ(stm().greenLv(), 1);
}

TEST_F(JourneyTest, OnEveryScreenTheHelpBalloonsTouchWhatTheyExplain)
{
    constexpr double reach = 24;
    const std::map<std::string, std::string> subjects{
        {"fever_fkds", "header/adMovie_btn"}, {"money_fkds", "header/money_text"},
        {"camera_fkds", "camera_btn"},        {"box_fkds", "charaField2/mainPanda_mc"},
        {"sasaBtn_fkds", "footer/sasa_mc"},   {"kaifukuBtn_fkds", "footer/adMovie_btn"},
    };
    for (const Size screen : screens) {
        // The size has to be set before play(), which starts the game on that screen.
        options.screen = screen;
        play(quietSave());
        frames(20);
        tap(hud().help_btn);
        frames(30);
        for (const auto& [name, subject] : subjects) {
            const DisplayObject& balloon = dialog("HelpPop").child(name);
            // The balloon's own origin is its tip. A square of 48 units around it must overlap the
            // thing it explains.
            const Point tip = balloon.localToStage({});
            const Rect around{tip.x - reach, tip.y - reach, 2 * reach, 2 * reach};
            EXPECT_TRUE(balloon.isShown() && around.overlaps(scene().child(subject).stageBounds()))
                << name << " on " << screen.height;
        }
    }
}

TEST_F(JourneyTest, OnEveryScreenADialogTakesAllPressesAndKeepsItsWordsInView)
{
    const Rect readable{0, 0, 640, 1020};
    for (const Size screen : screens) {
        options.screen = screen;
        play(quietSave().greenLv(4).onGround(0));
        // The dialog is opened directly below, without a panda having come down, so it has to be
        // given one first.
        dynamic_cast<ShinshuPop&>(dialog("ShinshuPop"))
            .setTargetChara(dynamic_cast<PandaB&>(*shown("PandaB").at(0)));
        const Rect area = Stage::visibleArea(screen);

        // Walks a copy of the list, since opening and closing dialogs may change the scene's
        // children meanwhile.
        for (const auto& child : Container::Children(scene().children())) {
            auto* popup = dynamic_cast<PopUp*>(child.get());
            if (!popup)
                continue;
            // The fever button stays in use above the menu, and only there.
            const bool underHeader = popup->name() == "MenuPop";
            SCOPED_TRACE(popup->name() + " on " + std::to_string(screen.height));
            popup->_open();
            // A grid of 9 by 17 points, from 1 unit inside the left and top edges to 2 units
            // inside the right and bottom ones.
            for (double x = area.left() + 1; x < area.right(); x += (area.width - 3) / 8) {
                for (double y = area.top() + 1; y < area.bottom(); y += (area.height - 3) / 16) {
                    const DisplayObject& target = stage().targetAt({x, y});
                    // A press may land on the dialog itself, on something within it, or outside
                    // the scene altogether. Any other target means that the game behind can be
                    // pressed through it.
                    ASSERT_TRUE(&target == popup || !target.isBelow(scene()) ||
                                target.isBelow(*popup) ||
                                (underHeader && target.isBelow(hud().header)))
                        << target.name() << " at " << x << ", " << y;
                }
            }
            frames(popup->name() == "TitlePop" ? 40 : 130);
            // The help balloons follow the bars beyond the stage.
            const Rect& allowed = popup->name() == "HelpPop" ? area : readable;
            for (const DisplayObject* text : shown("TextField")) {
                const Rect box = text->stageBounds();
                // Texts that are not part of the dialog are let through. For the others two
                // opposite corners are enough, because both boxes are upright.
                EXPECT_TRUE(!text->isBelow(*popup) ||
                            (allowed.contains({box.left(), box.top()}) &&
                             allowed.contains({box.right(), box.bottom()})))
                    << dynamic_cast<const TextField&>(*text).text();
            }
            // Ends a board the dialog may have started, so that the next dialog is not measured
            // with it still up.
            hud().text_board._end();
            popup->_close();
            frames(35);
        }
    }
}

} // namespace
} // namespace lunvasso
