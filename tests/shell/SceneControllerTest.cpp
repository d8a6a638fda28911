/*
 * Checks how SceneController replaces, stacks and restores scenes, frame by frame. Each scene
 * leaves a note when it is built, started, suspended, restored, removed or deleted, and the tests
 * compare these notes after an exact number of frames. A switch first removes the old scene, then
 * swaps the scenes on the 8th frame behind a loading cover, and lets the new one begin on the
 * 16th. Up to two scenes can wait beneath the live one.
 */
#include "shell/SceneController.h"
#include "shell/MyClickManager.h"
#include "state/StatusManager.h"
#include "support/ProbedGameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

struct SceneControllerTest : ProbedGameTest {
    SceneController& scenes() { return *game().sceneController; }

    Lines notesOf(int frameCount)
    {
        // Taking the notes also empties the list, so each call reports only what happened since
        // the previous one.
        frames(frameCount);
        return takeNotes();
    }

    /// The title scene waits second, the movie first, and the ending is live.
    void stackThreeScenes()
    {
        settle();
        scenes().addScene(SceneClass::movie);
        settle();
        scenes().addScene(SceneClass::ending);
        settle();
    }
};

TEST_F(SceneControllerTest, TheSplashHandsOverAndTheFirstSceneStartsAsItIsBuilt)
{
    // The splash stands for 1500 ms, and these two steps end just before and exactly on that
    // limit.
    host().passTime(1499);
    EXPECT_NE(game().findChild("splash"), nullptr);
    host().passTime(1);
    EXPECT_EQ(game().findChild("splash"), nullptr);

    EXPECT_THAT(notesOf(7), IsEmpty());
    // The first scene has no cover to wait for, so it starts on the 8th frame, the same one that
    // builds it.
    EXPECT_THAT(notesOf(1), ElementsAre("TitleScene built", "TitleScene start"));
    EXPECT_EQ(game().stm->money(), 1'111'111'111);
}

TEST_F(SceneControllerTest, ASwitchSwapsOnThe8thFrameAndStartsOnThe16th)
{
    settle();
    scenes().toScene(SceneClass::movie);
    EXPECT_THAT(takeNotes(), ElementsAre("TitleScene remove"));
    EXPECT_THAT(notesOf(7), IsEmpty());
    EXPECT_THAT(notesOf(1), ElementsAre("TitleScene delete", "MovieScene built"));
    EXPECT_THAT(notesOf(7), IsEmpty());
    // Built on the 8th frame, the movie does not count as the started scene until the 16th.
    EXPECT_EQ(scenes().getStartScene(), nullptr);
    EXPECT_THAT(notesOf(1), ElementsAre("MovieScene start"));
    EXPECT_EQ(scenes().getStartClass(), SceneClass::movie);
    EXPECT_EQ(scenes().getBeforeClass(), SceneClass::title);

    frames(6);
    // The loading clip outlives the start: it is still there on frame 22 and gone on frame 23.
    EXPECT_NE(loadingClip(), nullptr);
    frames(1);
    EXPECT_EQ(loadingClip(), nullptr);
}

TEST_F(SceneControllerTest, TheGateCoversTheScreenWhileTheScenesAreSwapped)
{
    // At this size nothing is scaled and the 240 surplus columns are split evenly, so the visible
    // area runs from x = -120 to 760. The first two spots lie just inside its opposite corners.
    options.screen = {880, 1120};
    restart();
    const Point spots[] = {{-119, 1}, {759, 1119}, {320, 330}, {320, 380}, {320, 280}};
    settle();
    // Taken before the switch, this colour serves as the mark of an uncovered screen.
    const Color bare = colorAt({0, 0});
    scenes().toScene(SceneClass::movie);
    frames(8);
    for (const Point spot : spots)
        EXPECT_NE(colorAt(spot), bare);
    frames(14);
    EXPECT_EQ(colorAt({320, 560}), bare);
}

TEST_F(SceneControllerTest, ASlowDeviceWaitsForAWindowInWhichTheFramesKeepUp)
{
    settle();
    scenes().toScene(SceneClass::movie);
    // An extra 20 ms per frame keeps the device too slow. After 32 such frames, twice the usual
    // 16, the movie still may not start, and it then takes 16 frames at full speed.
    for (int frame = 0; frame < 32; ++frame) {
        host().passTime(20);
        frames(1);
    }
    EXPECT_THAT(takeNotes(), testing::Not(testing::Contains("MovieScene start")));
    EXPECT_THAT(notesOf(15), IsEmpty());
    EXPECT_THAT(notesOf(1), ElementsAre("MovieScene start"));
}

TEST_F(SceneControllerTest, ANewRequestReplacesTheTargetBeforeOrAfterItIsBuilt)
{
    settle();
    scenes().toScene(SceneClass::movie);
    frames(3);
    // The movie was not built yet, so it must leave no note at all: the ending takes its place.
    scenes().toScene(SceneClass::ending);
    EXPECT_THAT(notesOf(10),
                ElementsAre("TitleScene remove", "TitleScene delete", "EndingScene built"));
    // The ending is built but not started. It is removed and deleted like a live scene, and the
    // count to 16 begins anew.
    scenes().toScene(SceneClass::title);
    EXPECT_THAT(notesOf(16), ElementsAre("EndingScene remove", "EndingScene delete",
                                         "TitleScene built", "TitleScene start"));
}

TEST_F(SceneControllerTest, ADeletedSceneIsFreedWithItsInputRecords)
{
    Clip& scene = settle();
    Clip& window = scene.addNew<Clip>();
    game().myClickManager->addEventListener(scene, [] {});
    game().myClickManager->addEventListener(window, [] {});
    // Weak pointers do not keep the objects alive. Once the scene is deleted, the references scene
    // and window dangle, so only these may be asked.
    const auto watched = std::array{scene.weak_from_this(), window.weak_from_this()};
    EXPECT_EQ(scenes().getParentScene(window), &scene);
    EXPECT_EQ(scenes().getParentScene(scene), nullptr);

    scenes().toScene(SceneClass::movie);
    // The link from the window to its scene ends with the request, before the scene is deleted.
    EXPECT_EQ(scenes().getParentScene(window), nullptr);
    frames(8);
    // Both objects still had click records, so this fails if a record owns its object.
    EXPECT_TRUE(watched[0].expired() && watched[1].expired());
}

TEST_F(SceneControllerTest, OneStepBackKeepsTheOtherWaitingScene)
{
    stackThreeScenes();
    EXPECT_EQ(scenes().getTaikiAndTaikiClass(), SceneClass::title);
    EXPECT_FALSE(scenes().getTaikiScene()->isOnStage());

    scenes().toTaikiFukki();
    // The movie was kept, not rebuilt, so it reports a return instead of being built and started.
    EXPECT_THAT(notesOf(16),
                ElementsAre("EndingScene remove", "EndingScene delete", "MovieScene fukki"));
    EXPECT_TRUE(scenes().getStartScene()->isOnStage());
    // The title moves up from the second waiting place to the first.
    EXPECT_EQ(scenes().getTaikiClass(), SceneClass::title);
    EXPECT_EQ(scenes().getTaikiAndTaikiScene(), nullptr);
}

TEST_F(SceneControllerTest, TwoStepsBackDiscardTheSceneBetween)
{
    stackThreeScenes();
    scenes().toTaikiAndTaikiFukki();
    // Both removals come before both deletions, and each pair runs from the top of the stack down.
    EXPECT_THAT(notesOf(16),
                ElementsAre("EndingScene remove", "MovieScene remove", "EndingScene delete",
                            "MovieScene delete", "TitleScene fukki"));
    EXPECT_EQ(scenes().getTaikiScene(), nullptr);
}

TEST_F(SceneControllerTest, AReplacementDiscardsAllWaitingScenes)
{
    stackThreeScenes();
    scenes().toScene(SceneClass::title);
    EXPECT_THAT(takeNotes(),
                ElementsAre("EndingScene remove", "MovieScene remove", "TitleScene remove"));
    // The waiting title is not reused: it is deleted, and a new one is built although the class is
    // the same.
    EXPECT_THAT(notesOf(8), ElementsAre("EndingScene delete", "MovieScene delete",
                                        "TitleScene delete", "TitleScene built"));
}

TEST_F(SceneControllerTest, ProgrammingErrorsAreRaised)
{
    stackThreeScenes();
    // A third scene on the stack is refused at the call itself, and the ending stays live.
    EXPECT_THAT([this] { scenes().addScene(SceneClass::title); },
                ThrowsMessage<std::logic_error>(StrEq("★ERROR:addSceneは二回まで！！！")));
    EXPECT_EQ(scenes().getStartClass(), SceneClass::ending);

    // An unknown name passes here and raises its error only on the 8th frame, when the scene has
    // to be built.
    scenes().toScene("Nowhere");
    EXPECT_THAT([this] { frames(8); },
                ThrowsMessage<std::logic_error>(
                    StrEq("★ERROR:Nowhereはシーンコントローラーに登録されていません！！")));
}

TEST_F(SceneControllerTest, OnlyAStartedSceneHearsOfASuspendAndItsErrorsStayWithIt)
{
    Probe& scene = settle();
    // The probe now throws from its handlers. Both notes must still arrive and the frame rate must
    // return to 22.
    scene.throws = true;
    host().away(1000);
    EXPECT_THAT(takeNotes(), ElementsAre("TitleScene chudan", "TitleScene active"));
    EXPECT_EQ(stage().frameRate(), 22);

    scene.throws = false;
    scenes().toScene(SceneClass::movie);
    // Nine frames build the movie without starting it. Its notes are thrown away, so the next
    // check sees only the absence.
    notesOf(9);
    host().away(1000);
    EXPECT_THAT(takeNotes(), IsEmpty());
    EXPECT_EQ(settle().className(), SceneClass::movie);
}

} // namespace
} // namespace lunvasso
