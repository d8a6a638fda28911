/*
 * Checks the story scene frame by frame: where it pauses, what it shows and plays, and which scene
 * follows. Each test starts in the story through SetUp(), before its first frame has run, so frame
 * counts begin at zero. Leaving the scene needs care, because clip() goes through scene(), which
 * throws during a switch; whatever is examined after that has to be fetched beforehand.
 */
#include "ending/EndingTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;

class StoryTest : public EndingTest {
protected:
    void SetUp() override { launchInto(SceneClass::movie, collection(100)); }

    Clip& story() { return clip("_in"); }
    /// Presses on through the pauses before that frame, and stops on it.
    void watchTo(int frame)
    {
        // Runs forwards only: a story already at or past that frame is left as it is. A tap is
        // made only at a pause, where it moves the story on.
        while (story().frame() < frame) {
            if (story().isPlaying())
                frames();
            else
                tap(anywhere);
        }
    }
    int koalasShown()
    {
        int shown = 0;
        for (int number = 1; number <= 18; ++number)
            shown += story().child("EDkoala" + std::to_string(number)).isShown() ? 1 : 0;
        return shown;
    }
};

TEST_F(StoryTest, WaitsForAPressAtEachOfFiveSpeeches)
{
    const struct {
        int frame;
        int koalas;
        Sounds sounds;
    } pauses[] = {
        {143, 1, {"BushSound", "VoiceSound"}},
        {147, 1, {"VoiceSound"}},
        {151, 1, {"VoiceSound"}},
        {170, 1, {"VoiceSound"}},
        {236, 18, {"BushSound", "BushSound", "BushSound", "BushSound", "VoiceSound"}},
    };
    EXPECT_EQ(koalasShown(), 0);
    EXPECT_FALSE(story().child("hukidasi1").isShown());
    for (const auto& pause : pauses) {
        SCOPED_TRACE(pause.frame);
        const int running = story().frame();
        // From the second row on, the story has just left the row before, so this tap falls
        // between two pauses. A sound from it would show up in this row's list.
        tap(anywhere);
        EXPECT_EQ(story().frame(), running) << "a tap between pauses does nothing";

        // More than the longest stretch, the 143 frames to the first pause, so the story has to be
        // standing still by the end.
        frames(200);
        EXPECT_EQ(story().frame(), pause.frame);
        EXPECT_EQ(koalasShown(), pause.koalas);
        EXPECT_TRUE(story().child("hukidasi1").isShown());
        EXPECT_EQ(host().takeSounds(), pause.sounds);

        // The press itself moves the story on, so the frame is compared before the release.
        press(anywhere);
        EXPECT_EQ(story().frame(), pause.frame + 1);
        release(anywhere);
    }
    EXPECT_TRUE(reaches(SceneClass::ending));
}

TEST_F(StoryTest, BackButtonShowsFromFrame45UntilTheStoryEnds)
{
    // Shared ownership keeps the button alive for the last checks, when the story has ended and
    // clip() may no longer find it.
    const auto back = clip("back_btn").shared_from_this();
    EXPECT_EQ(framesTo([&] { return back->isVisible(); }), 45);
    watchTo(247);
    EXPECT_TRUE(back->isVisible());
    frames();
    EXPECT_FALSE(back->isVisible());
    EXPECT_TRUE(reaches(SceneClass::ending));
}

TEST_F(StoryTest, BackAtAPauseLeavesWithoutMovingTheStoryOn)
{
    watchTo(236);
    host().takeSounds();
    // Fetched before the tap, since the switch it starts makes scene() throw. Frame 236 is a
    // pause, where a press anywhere else would go on to 237.
    const Clip& left = story();
    tap(clip("back_btn"));
    EXPECT_THAT(host().takeSounds(), ElementsAre("ClickSound"));
    tap(anywhere);
    frames(3);
    EXPECT_EQ(left.frame(), 236);
    EXPECT_TRUE(reaches(SceneClass::title));
}

TEST_F(StoryTest, ItsEndDoesNotOvertakeASwitchToTheGame)
{
    watchTo(246);
    tap(clip("back_btn"));
    EXPECT_TRUE(reaches(SceneClass::title));

    launchInto(SceneClass::movie, collection(100));
    watchTo(246);
    // Being away near the end also leads to the game, and the story must not replace that switch
    // with its own.
    host().away(1'000'000);
    EXPECT_TRUE(reaches(SceneClass::title));
}

TEST_F(StoryTest, BackButtonsKeepToTheScreensCorner)
{
    for (const std::string_view sceneClass : {SceneClass::movie, SceneClass::ending}) {
        std::vector<Point> gaps;
        for (const Size screen : {Size{640, 1120}, Size{1536, 2048}, Size{1125, 2436}}) {
            // The options are set before the launch, which starts a new game for each screen.
            options.screen = screen;
            options.device = DeviceKind::Ios;
            launchInto(sceneClass, collection(100));
            const Point corner{640.0 - game().stdX, static_cast<double>(game().stdY)};
            gaps.push_back(clip("back_btn").position() - corner);
        }
        // The game left running has the tallest screen. A negative stdY shows that the corner
        // really moved there, so equal gaps mean that the button followed it.
        EXPECT_LT(game().stdY, 0);
        EXPECT_THAT(gaps, testing::Each(gaps.front())) << sceneClass;
    }
}

} // namespace
} // namespace lunvasso
