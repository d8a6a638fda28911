/*
 * Checks how signals, timers and frames order their listeners, with each listener adding its name
 * to a string, and how toInt cuts reals.
 */
#include "runtime/Numbers.h"
#include "support/RuntimeTest.h"

namespace lunvasso {
namespace {

TEST(SignalTest, ListenersHearByPriorityAndMayComeAndGoDuringASend)
{
    auto signal = std::make_unique<Signal<>>();
    std::string heard;
    Subscription late;
    Subscription doomed = signal->subscribe([&] { heard += "doomed "; }, -5);
    // Runs after "first", which has priority 9. It ends itself and the doomed one, still waiting
    // at -5, and adds one that is first heard on the next send.
    Subscription once = signal->subscribe([&] {
        once.end();
        doomed.end();
        late = signal->subscribe([&] { heard += "late "; });
        heard += "once ";
    });
    const auto second = signal->subscribe([&] { heard += "second "; });
    const auto first = signal->subscribe([&] { heard += "first "; }, 9);

    signal->send();
    EXPECT_EQ(heard, "first once second ");

    heard.clear();
    // Destroys the signal in mid-send; the listeners after it must still be reached.
    const auto wrecker = signal->subscribe([&] { signal.reset(); }, 5);
    signal->send();
    EXPECT_EQ(heard, "first second late ");
}

using FrameTest = RuntimeTest;

TEST_F(FrameTest, TimersComeBeforeTheFrameAndGoOnWhileTheFrameRateIsZero)
{
    std::string heard;
    const auto frame = runtime().everyFrame.subscribe([&] { heard += "frame "; });
    const auto later = runtime().timers.after(40, [&] { heard += "later "; });
    const auto sooner = runtime().timers.after(10, [&] { heard += "sooner "; });
    runtime().timers.after(10, [&] { heard += "ended "; }).end();
    frames(2);
    EXPECT_EQ(heard, "sooner later frame frame ");

    heard.clear();
    stage().setFrameRate(0);
    const auto tick = runtime().timers.every(1000, [&] { heard += "tick "; });
    frames(45);
    EXPECT_EQ(heard, "tick tick ");
    // Sixty periods pass at once and give one tick.
    host().passTime(60'000);
    frames(1);
    EXPECT_EQ(heard, "tick tick tick ") << "periods missed are not made up";
}

TEST(NumbersTest, CuttingARealSaturates)
{
    using Int = std::numeric_limits<int>;
    // Converting a double outside the range of int is undefined in C++, so large values and NaN
    // have to be dealt with before a cast.
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(3e12), Int::max());
    EXPECT_EQ(toInt(-std::numeric_limits<double>::infinity()), Int::min());
    EXPECT_EQ(toInt(std::nan("")), 0);
}

} // namespace
} // namespace lunvasso
