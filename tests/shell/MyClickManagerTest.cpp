/*
 * Drives MyClickManager with simulated pointer input on a button inside a window. Handlers append
 * one letter each to a shared string, so a single comparison checks which ones ran, how often and
 * in what order. The button's colour multiplier shows the pressed look, which must come and go
 * along with the press.
 */
#include "shell/MyClickManager.h"
#include "support/RuntimeTest.h"

namespace lunvasso {
namespace {

constexpr Point onButton{100, 100};
constexpr Point onWindow{250, 250};
constexpr Point outside{600, 600};

struct MyClickManagerTest : RuntimeTest {
    // The window covers 300 by 300, so (250, 250) hits it well beside the 80 wide button, and
    // (600, 600) misses both.
    MyClickManagerTest()
    {
        useClips(R"(<clip class="Window">
            <box anchor="topleft" width="300" height="300" fill="#ffffff"/>
            <clip name="button" x="100" y="100"><oval width="80" height="80" fill="#ff0000"/></clip>
        </clip>)");
        window = &place("Window");
        button = &window->child<Clip>("button");
    }

    std::function<void()> note(char letter)
    {
        return [this, letter] { heard += letter; };
    }
    float brightness() const { return button->colorTransform().multiplier[0]; }

    // The -0.3 is the default lightness of a press: it takes the multiplier from 1 to 0.7.
    MyClickManager clicks{-0.3};
    Clip* window = nullptr;
    Clip* button = nullptr;
    std::string heard;
};

TEST_F(MyClickManagerTest, AClickNeedsPressAndReleaseWithoutLeaving)
{
    clicks.addEventListenerDownUp(*button, note('d'), note('c'));
    clicks.addEventListenerOut(*button, note('o'));
    clicks.addEventListenerMove(*button, note('m'));

    move(onButton);
    press(onButton);
    EXPECT_FLOAT_EQ(brightness(), 0.7F);
    EXPECT_TRUE(clicks.is_down(*button));
    move(onButton + Point{5, 0});
    release(onButton);
    // The move before the press leaves no letter. Only moves during a press are reported, hence
    // one m between d and c.
    EXPECT_EQ(heard, "dmc");
    EXPECT_EQ(brightness(), 1);

    heard.clear();
    press(onButton);
    move(outside);
    EXPECT_EQ(brightness(), 1);
    move(onButton);
    release(onButton);
    press(outside);
    release(onButton);
    // Leaving ends the press for good, so coming back and releasing gives no click. A press begun
    // outside gives none either.
    EXPECT_EQ(heard, "do");
}

TEST_F(MyClickManagerTest, NestedRecordsEachSendTheirOwnClick)
{
    clicks.addEventListener(*button, note('b'));
    clicks.addEventListener(*window, note('w'));
    tap(onButton);
    // One tap runs both handlers twice: each of the two records sends a click, and each click
    // passes from the button up to the window.
    EXPECT_EQ(heard, "bwbw");

    clicks.removeEventListenerAll(*window);
    // Removing all on the window takes the button's record but spares the window's own, so the
    // next tap adds a single w.
    EXPECT_FALSE(clicks.hitCheck(*button));
    tap(onButton);
    EXPECT_EQ(heard, "bwbww");
}

TEST_F(MyClickManagerTest, ARegistrationReplacesItsKindAndDropsTheOther)
{
    clicks.addEventListenerDownUp(*button, note('1'), note('2'));
    clicks.setDownMeido(*button, 0);
    clicks.addEventListener(*button, note('3'));
    press(onButton);
    // The lightness of 0 set above belonged to the replaced record, so the new one is back at the
    // default.
    EXPECT_FLOAT_EQ(brightness(), 0.7F);
    release(onButton);
    clicks.addEventListenerDown(*button, note('4'));
    tap(onButton);
    EXPECT_EQ(heard, "34");
}

TEST_F(MyClickManagerTest, ASwitchedOffRecordIgnoresPressesButEndsOneUnderWay)
{
    clicks.addEventListenerDownUp(*button, note('d'), note('c'));
    press(onButton);
    clicks.setClickFlg(*button, false);
    release(onButton);
    press(onButton);
    EXPECT_EQ(brightness(), 1);
    // The release restored the brightness without a click, and the second press neither darkened
    // the button nor added a d.
    EXPECT_EQ(heard, "d");
}

TEST_F(MyClickManagerTest, OutAndOverHandlersAloneNeverPress)
{
    clicks.addEventListenerOut(*button, note('o'));
    clicks.addEventListenerOver(*button, note('v'));
    press(onButton);
    move(outside);
    // The v comes from the pointer arriving on the button. Without a press under way, leaving is
    // not reported.
    EXPECT_EQ(heard, "v");
}

TEST_F(MyClickManagerTest, LightnessKeepsTheAlphaAndSparesATransparentObject)
{
    clicks.addEventListener(*button, [] {});
    button->setAlpha(0.5);
    clicks.setDefaultMeido(*button, 0.2);
    tap(onButton);
    // A default lightness of 0.2 rests at a multiplier of 0.8, and the release returns there
    // rather than to 1.
    EXPECT_FLOAT_EQ(brightness(), 0.8F);
    EXPECT_EQ(button->alpha(), 0.5);

    button->setAlpha(0);
    press(onButton);
    EXPECT_FLOAT_EQ(brightness(), 0.8F);
}

TEST_F(MyClickManagerTest, KeysAreThoseOfTheInnermostTarget)
{
    std::vector<int> keys;
    clicks.setKey(*window, 3);
    clicks.setKeySUB(*window, 40);
    clicks.addEventListener(*window, [&](const PointerEvent& event) {
        keys.push_back(clicks.getKey(event) + clicks.getKeySUB(event));
    });
    tap(onWindow);
    tap(onButton);
    // The window's keys add up to 3 + 40 = 43. On the button the handler is still the window's,
    // but the target has no keys, which gives 0.
    EXPECT_EQ(keys, (std::vector{43, 0}));
}

TEST_F(MyClickManagerTest, AHandlerMayDropItsOwnRecordAndObject)
{
    clicks.addEventListenerDownUp(
        *button,
        [this] {
            // The handler still uses its captured pointer after dropping its record, so the
            // running call must not depend on that record staying alive.
            clicks.removeEventListener(*button);
            button->removeFromParent();
            heard += 'd';
        },
        note('c'));
    tap(onButton);
    EXPECT_EQ(heard, "d");
}

} // namespace
} // namespace lunvasso
