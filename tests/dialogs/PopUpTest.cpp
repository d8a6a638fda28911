/*
 * Checks the life cycle that dialogs share, then two purchase confirmations and the colouring of
 * numbers. The life cycle tests use a bare dialog with a chosen length and fade, and count the
 * steps between _open() or _close() and the resulting state. The scene mock counts the reports of
 * finished openings and closings. Both confirmations need charaType set before they open, because
 * what they show depends on it.
 */
#include "dialogs/DialogTest.h"
#include "dialogs/IkuseiKakuninPop.h"
#include "dialogs/IkuseiKakuninPop2.h"
#include "shell/BitmapDataMaster.h"
#include "shell/MyClickManager.h"
#include "shell/util/CoinText.h"

namespace lunvasso {
namespace {

using testing::Ref;

// Passes one length for both directions, so a test can expect equal step counts for opening and
// closing.
struct BarePop : PopUp {
    BarePop(Main& root, DialogHost& host, double seconds, FadeType fade)
        : PopUp("Dimmer", root, host, seconds, seconds, fade)
    {
    }
};

struct PopUpTest : DialogTest {
    // Gives 0 if the state already holds. The limit turns a dialog that never arrives into a wrong
    // count of 500 instead of an endless loop.
    int stepsUntil(const PopUp& dialog, PopUp::Stat stat)
    {
        int steps = 0;
        for (; dialog.stat() != stat && steps < 500; ++steps)
            frames();
        return steps;
    }
};

TEST_F(PopUpTest, OpensAndClosesInWholeStepsAndReportsEachOnce)
{
    // The counts are seconds times 22 rounded up, with at least one step: 0.3 gives 6.6 and so 7,
    // while 0.5 gives exactly 11. In doubles, 100 / 22.0 times 22 lands just above 100 and takes
    // 101 steps, but 13 / 22.0 comes back to exactly 13.
    const std::vector<std::pair<double, int>> cases{{0, 1},    {0.3, 7},          {0.5, 11},
                                                    {1.1, 25}, {100 / 22.0, 101}, {13 / 22.0, 13}};
    for (const auto& [seconds, steps] : cases) {
        SCOPED_TRACE(seconds);
        auto& dialog = add<BarePop>(seconds, PopUp::FADE_TYPE_ALL);
        // Ref matches by address, so dialogs left over from earlier passes cannot satisfy this
        // pair.
        EXPECT_CALL(scene, call_popupOpened(Ref(dialog)));
        EXPECT_CALL(scene, call_popupClosed(Ref(dialog)));
        dialog._open();
        EXPECT_EQ(stepsUntil(dialog, PopUp::STAT_OPENED), steps);
        // An open dialog takes hits even left of the stage's zero, while a closed one lets them
        // through to the stage.
        EXPECT_EQ(&stage().targetAt({-119, 1279}), &dialog);
        dialog._close();
        EXPECT_FALSE(dialog._isActive());
        EXPECT_EQ(stepsUntil(dialog, PopUp::STAT_CLOSED), steps);
        EXPECT_EQ(&stage().targetAt({320, 500}), &stage());
    }
}

TEST_F(PopUpTest, FadesOnlyTheWayItsTypeSays)
{
    // Half a second is 11 steps, so two steps give 2/11 when fading in and 9/11 when fading out. A
    // direction without a fade stays at 1.
    const std::vector<std::tuple<PopUp::FadeType, double, double>> cases{
        {PopUp::FADE_TYPE_ALL, 2 / 11.0, 9 / 11.0},
        {PopUp::FADE_TYPE_OPEN, 2 / 11.0, 1},
        {PopUp::FADE_TYPE_CLOSE, 1, 9 / 11.0},
        {PopUp::FADE_TYPE_CANCEL, 1, 1}};
    for (const auto& [type, opening, closing] : cases) {
        auto& dialog = add<BarePop>(0.5, type);
        dialog._open();
        frames(2);
        EXPECT_DOUBLE_EQ(dialog.alpha(), opening) << type;
        frames(9);
        dialog._close();
        frames(2);
        EXPECT_DOUBLE_EQ(dialog.alpha(), closing) << type;
    }
}

TEST_F(PopUpTest, AnInterruptedFadeIsNeverReported)
{
    auto& dialog = add<BarePop>(0.5, PopUp::FADE_TYPE_ALL);
    EXPECT_CALL(scene, call_popupOpened).Times(1);
    EXPECT_CALL(scene, call_popupClosed).Times(1);
    dialog._open();
    frames(4);
    dialog._close();
    // Four opening steps and these seven make up the 11 of a full fade. The opening that
    // interrupts a closing further down takes all 11.
    EXPECT_EQ(stepsUntil(dialog, PopUp::STAT_CLOSED), 7);

    dialog._close();
    frames(4);
    dialog._open();
    EXPECT_EQ(stepsUntil(dialog, PopUp::STAT_OPENED), 11);
}

TEST_F(PopUpTest, APurchaseRunsOnceAndOnlyFromAnOpenedDialog)
{
    auto& dialog = add<IkuseiKakuninPop>();
    int purchases = 0;
    dialog.charaType = 1;
    dialog.callBackFunction = [&] {
        // The dialog must already be closing when the purchase runs, which is why the second tap
        // below buys nothing.
        EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSING);
        ++purchases;
    };
    const DisplayObject& buy = dialog.child("_in/buy_btn");

    dialog._open();
    // A 0.3 second opening takes seven steps, so this tap falls one step before the dialog is
    // open.
    frames(6);
    tap(buy);
    EXPECT_EQ(purchases, 0);
    frames();
    EXPECT_EQ(textOf(dialog, "_in/buy_btn/money_text"), "68");
    EXPECT_EQ(dynamic_cast<Bitmap&>(dialog.child<Container>("_in/icon").childAt(0)).image(),
              game().bitmapDataMaster->getCharaIconNone(1));
    tap(buy);
    tap(buy);
    EXPECT_EQ(purchases, 1);

    open(dialog);
    tap(dialog.child("_in/close_btn"));
    EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSING);
    EXPECT_EQ(purchases, 1);

    dialog._remove();
    EXPECT_FALSE(game().myClickManager->hitCheck(buy));
}

TEST_F(PopUpTest, TheStarConfirmationComparesThisLevelWithTheNext)
{
    auto& dialog = add<IkuseiKakuninPop2>();
    stm().saveCharaLv(1, 1);
    dialog.charaType = 1;
    // These three lines set the opposite of what is expected below, so the opening itself has to
    // put the text and both buttons right.
    dialog.child<TextField>("_in/setsumei_text").setText("");
    dialog.child("_in/rewardbtn").show();
    dialog.child("_in/buy_btn").hide();
    open(dialog);
    EXPECT_EQ(textOf(dialog, "_in/setsumei_text"), "要培育这个熊猫吗？");
    EXPECT_FALSE(dialog.child("_in/rewardbtn").isVisible());
    EXPECT_TRUE(dialog.child("_in/buy_btn").isVisible());
    EXPECT_EQ(textOf(dialog, "_in/name_text"), "斗笠熊猫");
    EXPECT_EQ(textOf(dialog, "_in/buy_btn/money_text"), "212");
    EXPECT_EQ(textOf(dialog, "_in/beforePoint_text"), "16");
    EXPECT_EQ(textOf(dialog, "_in/afterPoint_text"), "32");
}

// Grey and green alternate starting from the last group, whatever the length of the first: 3750000
// splits into 3, 750 and 000, coloured grey, green and grey. An empty string gets no tags.
TEST(CoinText, ColoursGroupsOfThreeFromTheRight)
{
    const auto grey = [](const std::string& s) {
        return "<FONT COLOR=\"#666666\">" + s + "</FONT>";
    };
    const auto green = [](const std::string& s) {
        return "<FONT COLOR=\"#98B84D\">" + s + "</FONT>";
    };
    EXPECT_EQ(numberFormatPanda(""), "");
    EXPECT_EQ(numberFormatPanda("999"), grey("999"));
    EXPECT_EQ(numberFormatPanda("750000"), green("750") + grey("000"));
    EXPECT_EQ(numberFormatPanda("3750000"), grey("3") + green("750") + grey("000"));
}

} // namespace
} // namespace lunvasso
