/*
 * Drives the real menu with its panels for species, greening, items and settings against a mocked
 * scene. A test writes the state it needs into the status manager, then opens or reloads the menu
 * to make it show, taps, and reads rows, texts, sounds and calls to the scene. Purchases reach the
 * mock as callbacks, which the tests run themselves in place of the confirmation dialog. The
 * scroll tests work on the item and species lists, whose positions depend on the exact moves and
 * frames given.
 */
#include "dialogs/DialogTest.h"
#include "dialogs/menu/MenuPop.h"
#include "shell/MyClickManager.h"

namespace lunvasso {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SaveArg;

struct MenuTest : DialogTest {
    MenuTest()
    {
        // The mock would otherwise swallow every amount. With this default, prices come off the
        // purse and the tests can check what is left.
        ON_CALL(scene, addMoneyBoard).WillByDefault([this](double amount) {
            stm().setMoney(stm().money() + amount);
        });
    }

    void restart() override
    {
        // The base class builds a new game, so the old menu pointer must be replaced before any
        // helper uses it. References taken through at() before a restart must not be used
        // afterwards.
        DialogTest::restart();
        menu = &add<MenuPop>();
    }

    void openOn(std::string_view tab)
    {
        open(*menu);
        tap(at(tab));
        // Drops the sounds of opening and choosing the tab, so that a test hears just what it
        // causes itself.
        host().takeSounds();
    }

    Clip& at(std::string_view path) { return menu->child<Clip>(path); }
    // Rows are numbered from 0 in both lists. Species are too, but items start at 1, hence the
    // shift in item().
    Clip& species(int charaType)
    {
        return at("MenuPanel_Ikusei/list/row" + std::to_string(charaType));
    }
    Clip& item(int itemNo) { return at("MenuPanel_Item/list/row" + std::to_string(itemNo - 1)); }

    // Whether the button is visible and stands at the frame with this label, which is how a row
    // tells its state.
    static bool holds(const Clip& row, std::string_view button, std::string_view label)
    {
        const Clip& clip = row.child<Clip>(button);
        return clip.isVisible() && clip.frame() == clip.frameOf(label);
    }

    MenuPop* menu = &add<MenuPop>();
};

TEST_F(MenuTest, TabsSwitchThePanelEvenWhileFadingAndTheChoiceIsKept)
{
    menu->_open();
    frames(3);
    EXPECT_TRUE(at("MenuPanel_Ikusei").isShown());
    // While the menu is still fading in, the close button is ignored but the tab is not. The same
    // close button works once the fade is over.
    tap(at("close_btn"));
    tap(at("item_tab"));
    EXPECT_EQ(menu->stat(), PopUp::STAT_OPENING);
    frames(8);
    tap(at("close_btn"));
    frames(11);
    ASSERT_EQ(menu->stat(), PopUp::STAT_CLOSED);

    open(*menu);
    EXPECT_TRUE(at("MenuPanel_Item").isShown());
    EXPECT_FALSE(at("MenuPanel_Ikusei").isShown());
    // Frame 1 is the chosen tab and frame 2 one that can be chosen.
    EXPECT_EQ(at("item_tab").frame(), 1);
    EXPECT_EQ(at("ikusei_tab").frame(), 2);
}

TEST_F(MenuTest, NoticesMarkWhatCanBeBoughtOrTaken)
{
    stm().setMoney(0);
    EXPECT_THAT(menu->getExistNoticeNo(), IsEmpty());
    // Exactly the price of the first greening, which also covers a first star, together with
    // enough pandas for the first item. Each of the three gives a notice.
    stm().setMoney(pro().getExpLvUp(0));
    stm().saveCharaTotalNum(1, pro().getItemReleaseJouken(1));
    EXPECT_THAT(menu->getExistNoticeNo(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(stm().isItemReleased(1));

    open(*menu);
    frames(50);
    EXPECT_TRUE(at("notice_mark1").isShown());
    EXPECT_FALSE(at("notice_mark3").isShown());
    // Without money the greening is out of reach and its mark goes, while the item costs none and
    // keeps its mark.
    stm().setMoney(0);
    menu->_reload();
    frames(50);
    EXPECT_FALSE(at("notice_mark1").isShown());
    EXPECT_TRUE(at("notice_mark2").isShown());
}

TEST_F(MenuTest, TheCounterAndTheShareTextCountDownToZero)
{
    // Collected so far, the counter's digits and the shared text: 30000 - 29977 leaves 23, and
    // going 10 beyond the goal must show 0, not a negative number.
    const std::vector<std::tuple<int, std::string, std::string>> cases{
        {0, "30000", "あと30000匹…"},
        {29'977, "00023", "あと23匹…"},
        {30'010, "00000", "あと0匹…"}};
    for (const auto& [collected, digits, shared] : cases) {
        stm().setTotalCharaNum(collected);
        openOn("setting_tab");
        std::string shown;
        // Place 4 is the leftmost digit. A digit clip shows 0 on its first frame, so the digit is
        // its frame less one.
        for (int place = 4; place >= 0; --place)
            shown += std::to_string(at("counter_board/digit" + std::to_string(place)).frame() - 1);
        EXPECT_EQ(shown, digits);

        EXPECT_CALL(scene, _tw(shared, testing::NotNull()));
        EXPECT_CALL(scene, _line(shared));
        tap(at("MenuPanel_Setting/tw_btn"));
        tap(at("MenuPanel_Setting/line_btn"));
    }
}

TEST_F(MenuTest, RemovingItDropsEveryRegistration)
{
    open(*menu);
    // Taken before the removal, so the check below concerns the very object that was registered.
    const DisplayObject& listed = species(0).child("buy_btn");
    menu->_remove();
    EXPECT_FALSE(game().myClickManager->hitCheck(listed));
    EXPECT_FALSE(game().myClickManager->hitCheck(at("MenuPanel_Item/scroll_bar")));
    EXPECT_FALSE(game().myClickManager->hitCheck(at("green_tab")));
}

// Raising.

TEST_F(MenuTest, AReleaseNeedsTheUnroundedPriceAndListsTheNextSpecies)
{
    // The label rounds the price of 68.4 to 68, so this is what the player sees asked for and
    // still too little.
    stm().setMoney(68);
    openOn("ikusei_tab");
    EXPECT_EQ(textOf(species(1), "buy_btn/money_text"), "68");
    EXPECT_TRUE(holds(species(1), "buy_btn", "FRAME_UNRELEASE_DEACTIVE"));
    EXPECT_EQ(textOf(species(1), "money_mc/money_text"), "");
    EXPECT_FALSE(menu->findChild("MenuPanel_Ikusei/list/row2"));
    DialogHost::Purchase purchase;
    EXPECT_CALL(scene, openIkuseiKakuninPop(1, _)).WillOnce(SaveArg<1>(&purchase));
    tap(species(1).child("buy_btn"));
    // The dialog opens even when the money is short, but gets an empty callback and so has nothing
    // to carry out.
    EXPECT_FALSE(purchase);
    EXPECT_THAT(host().takeSounds(), ElementsAre(HasSubstr("Click")));

    stm().setMoney(70);
    menu->_reload();
    EXPECT_NE(textOf(species(1), "money_mc/money_text"), "");
    tap(species(1).child("buy_btn"));
    ASSERT_TRUE(purchase);
    EXPECT_CALL(scene, openShinshuReleasePop(1));
    purchase();
    EXPECT_TRUE(stm().isCharaReleased(1));
    // 70 - 68.4 leaves 1.6, which shows that the unrounded price was paid.
    EXPECT_NEAR(stm().money(), 1.6, 1e-9);
    // Releasing a species does not reveal its name yet, but it does add the row of the next one.
    EXPECT_EQ(textOf(species(1), "name_text"), "?????");
    EXPECT_TRUE(species(2).child("unreleased_mc").isShown());
}

TEST_F(MenuTest, StarsAreBoughtOneByOneUpToTheTop)
{
    stm().saveCharaZukanRegister(0);
    stm().setMoney(10'000);
    openOn("ikusei_tab");
    DialogHost::Purchase purchase;
    EXPECT_CALL(scene, openIkuseiKakuninPop2(0, false, _))
        .Times(7)
        .WillRepeatedly(SaveArg<2>(&purchase));
    for (int level = 1; level <= 7; ++level) {
        const Clip& star = species(0).child<Clip>("star" + std::to_string(level));
        EXPECT_EQ(star.frame(), 1);
        tap(species(0).child("buy_btn"));
        EXPECT_CALL(scene, openCharaLvUpPop(0)).WillOnce([&] {
            // The new level has to be stored before the celebration opens, because that dialog may
            // read it.
            EXPECT_EQ(stm().getCharaLv(0), level);
        });
        purchase();
        EXPECT_EQ(star.frame(), 2);
    }
    // The seven prices add up to 1876 and leave 8124.
    EXPECT_EQ(stm().money(), 10'000 - (18 + 31 + 55 + 104 + 210 + 448 + 1010));
    EXPECT_TRUE(holds(species(0), "buy_btn", "FRAME_LVMAX"));
    EXPECT_FALSE(species(0).child("buy_btn/money_text").isVisible());

    host().takeSounds();
    // At the top level the button is dead and makes no sound, while the icon still opens the
    // details.
    tap(species(0).child("buy_btn"));
    EXPECT_THAT(host().takeSounds(), IsEmpty());
    EXPECT_CALL(scene, openCharaDetailPop(0));
    tap(species(0).child("icon"));
}

TEST_F(MenuTest, ASilhouetteOpensNothingAndStaysPale)
{
    openOn("ikusei_tab");
    EXPECT_CALL(scene, openCharaDetailPop).Times(0);
    const DisplayObject& icon = species(1).child("icon");
    press(icon);
    // Pressing normally tints a button. Here neither the press nor the release may replace the
    // pale colour that marks the silhouette.
    EXPECT_EQ(icon.colorTransform(), ColorTransform::lightness(0.5));
    release(icon);
    EXPECT_EQ(icon.colorTransform(), ColorTransform::lightness(0.5));
}

TEST_F(MenuTest, OnlyAShortStillPressOnARowIsATap)
{
    struct Case {
        int frames;
        double dy;
        bool taps;
    };
    stm().setMoney(1000);
    openOn("ikusei_tab");
    // Four frames still count as a tap and five do not; 9 units still count and 10 do not. The
    // last case fails by distance although it is short.
    for (const auto& [held, dy, taps] :
         {Case{4, 0, true}, {5, 0, false}, {0, 9, true}, {0, -10, false}, {1, 40, false}}) {
        SCOPED_TRACE(testing::Message() << held << " frames, " << dy << " units");
        EXPECT_CALL(scene, openIkuseiKakuninPop2).Times(taps ? 1 : 0);
        const Point start = pointOn(species(0).child("buy_btn"));
        press(start);
        frames(held);
        move(start + Point{0, dy});
        release(start + Point{0, dy});
        // Closes the count for this case, so that the next one starts with its own expectation.
        testing::Mock::VerifyAndClearExpectations(&scene);
    }
}

// Greening.

struct GreeningTest : MenuTest {
    void tapOffer() { tap(menu->child("MenuPanel_Green/buyAnime_mc/_in/money_text")); }
    std::string percent() { return textOf(*menu, "MenuPanel_Green/greenPer_text"); }
};

TEST_F(GreeningTest, EveryLevelIsPaidAtOnceCelebratedAndHandedOver)
{
    // The share is level / 9 rounded up: 1 / 9 is 11.1 and shows as 12%, and 8 / 9 is 88.9 and
    // shows as 89%.
    const std::array percents{"0%", "12%", "23%", "34%", "45%", "56%", "67%", "78%", "89%", "100%"};
    EXPECT_CALL(scene, closePopUp).Times(0);
    for (int level = 0; level < pro().greenLvMax(); ++level) {
        SCOPED_TRACE(level);
        // Twenty times the price, so two taps could pay twice. 19 times the price must be left,
        // for one payment.
        stm().setMoney(pro().getExpLvUp(level) * 20);
        openOn("green_tab");
        EXPECT_EQ(percent(), percents.at(level));
        tapOffer();
        tapOffer();
        EXPECT_EQ(stm().greenLv(), level + 1);
        EXPECT_EQ(stm().money(), pro().getExpLvUp(level) * 19);
        EXPECT_FALSE(at("close_btn").isShown());
        // During the celebration the menu can neither be closed nor switched to another tab.
        tap(at("item_tab"));
        EXPECT_TRUE(at("MenuPanel_Green").isShown());

        EXPECT_CALL(scene, dispGreenLvUp);
        int length = 0;
        // The menu has to close by itself, without closePopUp. The limit of 500 frames ends the
        // wait if it does not.
        for (; menu->_isActive() && length < 500; ++length) {
            frames();
            // The percentage climbs during the show and must not overshoot its goal on the way.
            ASSERT_LE(std::stoi(percent()), std::stoi(percents.at(level + 1)));
        }
        EXPECT_NEAR(length, 12 + 58 + 23 + 12, 1);
        EXPECT_EQ(percent(), percents.at(level + 1));
    }
    openOn("green_tab");
    EXPECT_TRUE(at("close_btn").isShown());
    EXPECT_TRUE(at("MenuPanel_Green/complete_mc").isShown());
    EXPECT_FALSE(at("MenuPanel_Green/buyAnime_mc").isShown());
    EXPECT_FALSE(at("notice_mark1").isShown());
    EXPECT_EQ(textOf(*menu, "MenuPanel_Green/toujouSpeed_text"), "×3.6");
}

TEST_F(GreeningTest, NothingIsSoldToThePoorOrWhileClosing)
{
    // Half a coin short, which a rounded comparison could let through.
    stm().setMoney(pro().getExpLvUp(0) - 0.5);
    openOn("green_tab");
    tapOffer();
    EXPECT_THAT(host().takeSounds(), IsEmpty());

    stm().setMoney(pro().getExpLvUp(0));
    menu->_reload();
    // The money is right this time, but the menu is already closing when the offer is tapped.
    tap(at("close_btn"));
    tapOffer();
    EXPECT_EQ(stm().greenLv(), 0);
}

// The video failure dialog reloads the menu, and the header's button can open it at any time.
TEST_F(GreeningTest, AReloadDoesNotStrandTheCelebration)
{
    stm().setMoney(pro().getExpLvUp(0));
    openOn("green_tab");
    tapOffer();
    frames(30);
    // 30 frames in, the celebration is under way. It still has to call the scene and close the
    // menu.
    menu->_reload();
    EXPECT_CALL(scene, dispGreenLvUp);
    EXPECT_TRUE(framesUntil([&] { return menu->stat() == PopUp::STAT_CLOSED; }));
}

// Items.

TEST_F(MenuTest, AnItemGoesFromHiddenThroughLockedToTaken)
{
    openOn("item_tab");
    EXPECT_EQ(textOf(item(1), "name_text"), "????");
    EXPECT_EQ(textOf(item(1), "setsumei_text"), "");
    EXPECT_FALSE(item(1).child("jouken_mc").isShown());
    EXPECT_FALSE(menu->findChild("MenuPanel_Item/list/row26"));

    stm().saveCharaReleased(1);
    // Two short of the number needed, which the row must state as the pandas still missing.
    stm().saveCharaTotalNum(1, pro().getItemReleaseJouken(1) - 2);
    menu->_reload();
    EXPECT_EQ(textOf(item(1), "name_text"), "小锄头");
    EXPECT_THAT(textOf(item(1), "jouken_mc/_text"), HasSubstr("2只斗笠"));
    EXPECT_FALSE(item(1).child("get_btn").isShown());

    stm().saveCharaTotalNum(1, pro().getItemReleaseJouken(1));
    menu->_reload();
    EXPECT_EQ(textOf(item(1), "setsumei_text"), "有30%的机会引来斗笠熊猫");
    EXPECT_CALL(scene, openItemKakuninPop(1)).WillOnce([&] {
        // Checked inside the call, so the mark must be gone before the dialog opens and not just
        // afterwards.
        EXPECT_FALSE(at("notice_mark2").isShown());
    });
    tap(item(1).child("get_btn"));
    EXPECT_TRUE(stm().isItemGet(1));
    EXPECT_TRUE(holds(item(1), "buy_btn", "FRAME_RELEASE_DEACTIVE"));
}

TEST_F(MenuTest, PlacingBeyondTheLimitIsRefusedWithAShake)
{
    for (const int itemNo : {1, 2}) {
        stm().saveCharaReleased(itemNo);
        stm().saveItemReleased(itemNo);
        stm().saveItemGet(itemNo);
    }
    openOn("item_tab");
    const Clip& counter = at("MenuPanel_Item/putNum_mc");
    const Point rest = counter.position();
    // Once for each tap on a buy button below, the refused one included.
    EXPECT_CALL(scene, reloadItemPut).Times(4);

    tap(item(1).child("buy_btn"));
    EXPECT_TRUE(holds(item(1), "buy_btn", "FRAME_RELEASE_ACTIVE"));
    host().takeSounds();
    tap(item(2).child("buy_btn"));
    EXPECT_FALSE(stm().isItemPut(2));
    EXPECT_EQ(textOf(counter, "putNum_text"), "1/1");
    EXPECT_THAT(host().takeSounds(), ElementsAre(HasSubstr("Beep"), HasSubstr("SasaBtnLock")));
    frames(10);
    // The shake draws its offsets at random, first x and then y, each from -2 to 2. Queueing 2 and
    // -1 makes its last frame predictable, and the frame after has to put the counter back
    // exactly.
    random().queueBetween(-2, 2, 2);
    random().queueBetween(-2, 2, -1);
    frames();
    EXPECT_EQ(counter.position(), (rest + Point{2, -1}));
    frames();
    EXPECT_EQ(counter.position(), rest);

    // Taking item 1 away frees the one place, so item 2 is accepted now.
    tap(item(1).child("buy_btn"));
    EXPECT_EQ(textOf(counter, "putNum_text"), "0/1");
    tap(item(2).child("buy_btn"));
    EXPECT_TRUE(stm().isItemPut(2));
}

// Settings.

TEST_F(MenuTest, TheSettingsSuitTheDevice)
{
    for (const auto device : {DeviceKind::Ios, DeviceKind::Android, DeviceKind::Windows}) {
        options.device = device;
        // The device is set before the restart so that the new game starts with it. The restart
        // also renews the menu pointer that openOn() uses.
        restart();
        openOn("setting_tab");
        const Clip& panel = at("MenuPanel_Setting");
        EXPECT_EQ(panel.child("localPush_mc").isShown(), device != DeviceKind::Android);
        EXPECT_EQ(panel.child("localPush_mc/ios_msg").isShown(), device == DeviceKind::Ios);
        EXPECT_EQ(panel.child("jisha_mc").isShown(), device == DeviceKind::Android);
        // The button stays hidden on every one of the three devices, even where the panel around
        // it is shown.
        EXPECT_FALSE(panel.child("jisha_mc/jisha_btn").isShown());
    }
}

// Scrolling, on the real lists.

struct ScrollTest : MenuTest {
    static constexpr Point grip{250, 600};

    // The members below are bound before this body runs, when the base class has already built the
    // menu. They are not bound again, so these tests must not restart the game.
    ScrollTest() { openOn("item_tab"); }

    /// Drags from the grip through these offsets, and lets go.
    void drag(std::initializer_list<double> offsets)
    {
        Point finger = grip;
        press(finger);
        for (const double offset : offsets)
            move(finger = grip + Point{0, offset});
        release(finger);
    }

    Clip& list = at("MenuPanel_Item/list");
    Clip& knob = at("MenuPanel_Item/scroll_tsumami");
    Clip& track = at("MenuPanel_Item/scroll_bar");
};

TEST_F(ScrollTest, ADragStartsBeyondTenUnitsAndGlidesOnUntilCaught)
{
    // 10.9 units leave the list where it is. From 11 on it follows the finger by the full offset,
    // so -31 gives -31 and not the part beyond the threshold.
    drag({-10.9});
    EXPECT_EQ(list.y(), 0);
    drag({-11, -31});
    EXPECT_EQ(list.y(), -31);
    frames(2);
    // The last move was 20 units. Each frame of the glide covers 0.92 of the step before: 18.4,
    // then 16.928, which puts the list at -66.328. A tap stops it there.
    const double caught = -31 - 18.4 - 18.4 * 0.92;
    EXPECT_NEAR(list.y(), caught, 1e-9);
    tap(grip);
    frames(5);
    EXPECT_NEAR(list.y(), caught, 1e-9);
}

TEST_F(ScrollTest, SpringsBackFromBeyondItsEnd)
{
    drag({50});
    frames();
    // One frame brings the list from 50 to 44.25. It is still above 0 after 14 frames and exactly
    // at 0 after 15.
    EXPECT_DOUBLE_EQ(list.y(), 50 - 5.75);
    frames(13);
    EXPECT_GT(list.y(), 0);
    frames();
    EXPECT_EQ(list.y(), 0);

    // The same distance, but with a last move of just half a unit. The list is then still 1.63
    // from its end after 60 frames.
    drag({49.5, 50});
    frames(60);
    EXPECT_NEAR(list.y(), 1.63, 0.01);
}

TEST_F(ScrollTest, TheBarMovesTheListAndFollowsIt)
{
    const Rect bar = track.stageBounds();
    frames();
    EXPECT_NEAR(knob.stageBounds().top(), bar.top(), 1e-6);
    press(bar.centre());
    // Just inside the lower end of the bar, which must already bring the end of the list to the
    // lower edge of its mask.
    move({bar.centre().x, bar.bottom() - 1});
    release({bar.centre().x, bar.bottom() - 1});
    frames();
    EXPECT_NEAR(list.stageBounds().bottom(), list.mask()->stageBounds().bottom(), 1e-6);
    EXPECT_NEAR(knob.stageBounds().bottom(), bar.bottom(), 1e-6);

    // Pulling the list itself down by 200 has to move the knob up, so the link works in both
    // directions.
    drag({200});
    frames();
    EXPECT_LT(knob.stageBounds().bottom(), bar.bottom() - 30);
}

TEST_F(ScrollTest, AShortListReturnsAndALongOneKeepsItsPlaceOverAReload)
{
    tap(at("ikusei_tab"));
    const Clip& rows = at("MenuPanel_Ikusei/list");
    press({250, 500});
    move({250, 440});
    EXPECT_EQ(rows.y(), -60);
    release({250, 440});
    // All rows fit into the view, so the list gives way to the finger but returns to 0.
    frames(30);
    EXPECT_EQ(rows.y(), 0);

    // It is not stepped behind another tab, and must not take where it was left for its rest.
    press({250, 330});
    for (double y = 430; y <= 830; y += 100)
        move({250, y});
    release({250, 830});
    // From 330 to 830 the list was dragged 500 units, and the tab changes before a frame lets it
    // spring back.
    EXPECT_EQ(rows.y(), 500);
    tap(at("item_tab"));
    tap(at("ikusei_tab"));
    frames(30);
    EXPECT_EQ(rows.y(), 0);

    // Nine more released species make the list longer than its view. The rows appear with the
    // reload that follows.
    for (int charaType = 1; charaType < 10; ++charaType)
        stm().saveCharaReleased(charaType);
    menu->_reload();
    // The repeated offset makes the last move 0, so the list stops at -200 with no glide and any
    // change after the reload would be the reload's doing.
    drag({-200, -200});
    menu->_reload();
    frames(30);
    EXPECT_EQ(rows.y(), -200);
}

} // namespace
} // namespace lunvasso
