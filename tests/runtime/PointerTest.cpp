/*
 * Drives presses, moves and releases over a small window and checks which objects hear them and in
 * what order. layOut builds the scene, record writes the events heard into log, and the tests
 * compare log or ask the stage for its target at a point.
 */
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

#include <utility>

namespace lunvasso {
namespace {

using testing::ElementsAre;

class PointerTest : public RuntimeTest {
protected:
    /// A window with a button at its middle, and `cover` on top of both.
    Clip& layOut(const std::string& cover = "")
    {
        // Boxes are centred on their position: the window covers 0 to 200 and the button 75 to 125
        // both ways, so besideButton at 20 meets the window alone. The cover comes last and
        // therefore lies on top.
        useClips(R"(<bitmap class="Icon" width="100" height="100"/>
                    <clip class="Window">
                      <box x="100" y="100" width="200" height="200"/>
                      <clip name="button" x="100" y="100"><box width="50" height="50"/></clip>)" +
                 cover + "</clip>");
        Clip& window = place("Window");
        window.setName("window");
        return window;
    }

    void record(DisplayObject& object, std::initializer_list<std::string_view> types)
    {
        for (const std::string_view type : types) {
            subscriptions.push_back(object.on(type, [this](const PointerEvent& event) {
                log.push_back(std::string(event.type) + ' ' + event.currentTarget->name());
            }));
        }
    }

    static constexpr Point onButton{100, 100};
    static constexpr Point besideButton{20, 20};
    std::vector<Subscription> subscriptions;
    std::vector<std::string> log;
};

TEST_F(PointerTest, PressReleaseAndClickBubbleAndAClickNeedsBothOnOneObject)
{
    Clip& window = layOut();
    for (DisplayObject* object : {&window.child("button"), static_cast<DisplayObject*>(&window)})
        record(*object, {PointerEvent::press, PointerEvent::release, PointerEvent::click});

    tap(onButton);
    EXPECT_THAT(std::exchange(log, {}),
                ElementsAre("press button", "press window", "release button", "release window",
                            "click button", "click window"));
    // The window lies under both points, yet it gets no click: press and release must hit the same
    // object.
    press(besideButton);
    release(onButton);
    EXPECT_THAT(log, ElementsAre("press window", "release button", "release window"));
}

TEST_F(PointerTest, RollsReachOnlyTheObjectThatIsEnteredOrLeft)
{
    Clip& window = layOut();
    record(window, {PointerEvent::rollOver, PointerEvent::rollOut});
    record(window.child("button"), {PointerEvent::rollOver, PointerEvent::rollOut});

    press(onButton);
    // Only the button is left here; the window is still under the pointer.
    move(besideButton);
    move(Point{500, 500});
    EXPECT_THAT(
        log, ElementsAre("rollOver window", "rollOver button", "rollOut button", "rollOut window"));
}

TEST_F(PointerTest, ACancelledPressRollsOutBeforeItIsReleased)
{
    record(layOut().child("button"),
           {PointerEvent::rollOut, PointerEvent::release, PointerEvent::click});
    press(onButton);
    stage().cancelPress();
    EXPECT_THAT(log, ElementsAre("rollOut button", "release button"));
}

TEST_F(PointerTest, WhatLiesOverAButtonDecidesWhoGetsThePress)
{
    const std::string art = R"(<box x="100" y="100" width="80" height="80" fill="#000000"/>)";
    const auto cover = [&](const std::string& attributes, const std::string& content) {
        return "<clip name=\"cover\" " + attributes + ">" + content + "</clip>";
    };
    const std::string inner = "<clip name=\"inner\">" + art + "</clip>";
    const std::string icon = R"(<use class="Icon" x="50" y="50"/>)";
    // The art covers 60 to 140, so it lies over the button. A transparent cover still takes the
    // press, a hidden one lets it through, and a masked one takes it only where the mask is: 125.5
    // to 134.5 misses 100, 95.5 to 104.5 meets it. A box laid straight in the window takes the
    // press for the window, while a bitmap there lets it through to the button.
    const std::pair<std::string, std::string> cases[] = {
        {cover("", art), "cover"},
        {cover(R"(alpha="0")", art), "cover"},
        {cover(R"(hidden="true")", art), "button"},
        {cover(R"(deaf="self")", art), "button"},
        {cover(R"(deaf="self")", inner), "inner"},
        {cover(R"(deaf="children")", inner), "cover"},
        {cover(R"(deaf="all")", inner), "button"},
        {cover(R"(mask="m")", art) + R"(<box name="m" x="130" y="100" width="9" height="9"/>)",
         "button"},
        {cover(R"(mask="m")", art) + R"(<box name="m" x="100" y="100" width="9" height="9"/>)",
         "cover"},
        {art, "window"},
        {icon, "button"},
        {cover("", icon), "cover"},
    };
    for (const auto& [markup, target] : cases) {
        layOut(markup);
        EXPECT_EQ(stage().targetAt(onButton).name(), target) << markup;
    }
}

TEST_F(PointerTest, AHiddenObjectServesAsAHitArea)
{
    Clip& window = layOut(R"(<box name="area" x="20" y="20" width="9" height="9" hidden="true"/>)");
    // The area replaces the button's own shape, so its old place now belongs to the window.
    window.child<Clip>("button").setHitArea(&window.child("area"));
    EXPECT_EQ(stage().targetAt(besideButton).name(), "button");
    EXPECT_EQ(stage().targetAt(onButton).name(), "window");
}

TEST_F(PointerTest, WhatAListenerRemovesLivesUntilTheDispatchEnds)
{
    Clip& window = layOut(R"(<clip name="bystander"/>)");
    const auto bystander = window.child("bystander").weak_from_this();
    record(window, {PointerEvent::press});
    const auto closer = window.child("button").on(PointerEvent::press, [&](const PointerEvent&) {
        // The window is taken off while the press is still bubbling towards it, and hears it all
        // the same. The objects are freed once the dispatch is over, so the reference must not be
        // used after that.
        window.removeFromParent();
        EXPECT_FALSE(bystander.expired());
    });

    press(onButton);
    EXPECT_THAT(log, ElementsAre("press window"));
    EXPECT_TRUE(bystander.expired());
    release(onButton);
}

} // namespace
} // namespace lunvasso
