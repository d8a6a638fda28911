/*
 * Plays clips frame by frame and checks where their timelines stand, which actions run and what
 * the key frames do to children. frames advances the runtime, while holdAt and playFrom jump;
 * entering a frame either way runs its actions. Code has the last word over the timeline: a child
 * that it moves or removes is no longer placed by the markup.
 */
#include "runtime/library/Motion.h"
#include "support/RuntimeTest.h"

namespace lunvasso {
namespace {

using TimelineTest = RuntimeTest;

TEST_F(TimelineTest, AClipStartedAtFrameTwoIsAtTenForTheListenersOfTheEighthFrame)
{
    useClips(R"(<clip class="A" frames="18"><at frame="1" do="hold; hide"/></clip>)");
    Clip& clip = place("A");
    EXPECT_FALSE(clip.isVisible());
    frames(3);
    EXPECT_EQ(clip.frame(), 1);

    int seen = 0;
    const auto listener = runtime().everyFrame.subscribe([&] { seen = clip.frame(); });
    clip.playFrom(2);
    // The jump stands on 2 and each frame adds one, so the eighth shows 10.
    frames(8);
    EXPECT_EQ(seen, 10) << "and hidden clips play on";

    frames(20);
    EXPECT_EQ(clip.frame(), 1) << "it ran out, started over and was held";
    clip.holdAt(99);
    EXPECT_EQ(clip.frame(), 18);
}

TEST_F(TimelineTest, AClipPlaysInABranchThatHasLongBeenStill)
{
    useClips(R"(<clip class="A" frames="18"/>)");
    Clip& branch = stage().addNew<Clip>().addNew<Clip>();
    frames(3);
    // The clip joins parents that have had nothing to play for three frames; it must still be
    // advanced, from 1 to 3.
    Clip& clip = branch.addChild(library().make("A"));
    frames(2);
    EXPECT_EQ(clip.frame(), 3);

    clip.hold();
    frames(3);
    clip.play();
    frames(2);
    EXPECT_EQ(clip.frame(), 5);
}

TEST_F(TimelineTest, ActionsRunWhenTheirFrameIsEnteredByPlayingOrByAJump)
{
    useClips(R"(<clip class="A" frames="9">
                  <label frame="3" name="FRAME_LOOP"/>
                  <at frame="3" do="sound ding"/>
                  <at frame="5" do="play from FRAME_LOOP"/>
                  <at frame="9" do="play from 6..8"/>
                </clip>)");
    int dings = 0;
    const auto listener = runtime().soundCue.subscribe([&](std::string_view) { ++dings; });
    Clip& clip = place("A");
    // Plays 2, 3, 4 and 5; the action on 5 jumps back to 3, which sounds a second time.
    frames(4);
    EXPECT_EQ(clip.frame(), 3);
    EXPECT_EQ(dings, 2);

    clip.holdAt("FRAME_LOOP");
    EXPECT_EQ(dings, 2) << "it stood there already";
    clip.holdAt(5);
    EXPECT_EQ(dings, 3);
    EXPECT_TRUE(clip.isPlaying()) << "the action has the last word";

    random().queueBetween(6, 8, 7);
    clip.holdAt(9);
    EXPECT_EQ(clip.frame(), 7);
}

TEST_F(TimelineTest, ActionsReachOtherClipsAndTheCodeBehindThem)
{
    struct Owner : Clip {
        Owner() : Clip("Owner")
        {
            defineOperation("finish", [this] { ++finished; });
        }
        int finished = 0;
    };
    useClips(R"(<clip class="Owner">
                  <clip name="first" frames="4">
                    <at frame="2" do="show ../button; play ../second from 3"/>
                    <at frame="3" do="call ../finish"/>
                    <at frame="4" do="call ../misspelt"/>
                  </clip>
                  <clip name="second" frames="9"/>
                  <box name="button" width="9" height="9" hidden="true"/>
                </clip>
                <clip class="Scene"><use name="owner" class="Owner"/></clip>)");
    // Has to come before place, so that the owner in the scene is made as an Owner and has the
    // operation finish.
    library().bind<Owner>("Owner");
    auto& owner = place("Scene").child<Owner>("owner");

    frames(1);
    EXPECT_TRUE(owner.child("button").isVisible());
    EXPECT_EQ(owner.child<Clip>("second").frame(), 3) << "the frame jumped to is seen";
    frames(1);
    EXPECT_EQ(owner.finished, 1);
    EXPECT_THROW(frames(1), std::runtime_error);
}

TEST_F(TimelineTest, ChildrenKeepTheirIdentityWhilePlacedAndStartAfreshWhenPlacedAgain)
{
    useClips(R"(<clip class="A" frames="6">
                  <at frame="1" do="hold"/>
                  <box name="bottom" width="1" height="1"/>
                  <clip name="visitor" frames="9" during="2-3, 5-"/>
                  <box name="top" width="1" height="1"/>
                </clip>)");
    Clip& clip = place("A");
    EXPECT_EQ(clip.findChild("visitor"), nullptr);

    clip.holdAt(2);
    const auto first = clip.child("visitor").shared_from_this();
    EXPECT_EQ(clip.indexOf(*first), 1);
    // The parent is held, but the visitor plays on from 1 to 4, which later tells the old one from
    // a fresh one.
    frames(3);
    clip.holdAt(3);
    EXPECT_EQ(&clip.child("visitor"), first.get());
    EXPECT_EQ(clip.child<Clip>("visitor").frame(), 4);

    clip.holdAt(4);
    // The visitor is absent on 4, so 5 makes a new one; the old lives on through first, without a
    // parent.
    clip.holdAt(5);
    EXPECT_EQ(first->parent(), nullptr);
    EXPECT_EQ(clip.child<Clip>("visitor").frame(), 1);

    clip.child("top").removeFromParent();
    clip.holdAt(6);
    EXPECT_EQ(clip.findChild("top"), nullptr) << "what code took away stays away";
}

TEST_F(TimelineTest, KeyFramesMoveAChildUntilCodeMovesIt)
{
    useClips(R"(<clip class="A" frames="20">
                  <box name="b" width="1" height="1" x="1:0, 5:40 linear, 9:0 in" loop="8"
                       alpha="1:1, 11:0 linear"/>
                  <clip name="follower" frames="3" sync="true"/>
                </clip>)");
    Clip& clip = place("A");
    DisplayObject& box = clip.child("b");
    // Frame 2 is a quarter of the way to 40. On 7, halfway back, the easing has covered 0.25, so
    // 40 - 10 = 30. With a loop of 8, frame 10 repeats frame 2.
    for (const auto& [frame, x] : {std::pair{2, 10}, {5, 40}, {7, 30}, {9, 0}, {10, 10}}) {
        clip.holdAt(frame);
        EXPECT_DOUBLE_EQ(box.x(), x) << "frame " << frame;
    }
    clip.holdAt(5);
    frames(2);
    // A synced clip follows its parent's frame: 5 wraps to 2 in three frames, and stays there
    // while the parent is held.
    EXPECT_EQ(clip.child<Clip>("follower").frame(), 2);

    // Once y is set, x stays at 40 too, where the keys would have moved it on towards 0. Alpha is
    // still led by its own keys: 1 - 5 / 10 = 0.5.
    box.setY(7);
    clip.holdAt(6);
    EXPECT_EQ(box.position(), (Point{40, 7}));
    EXPECT_DOUBLE_EQ(box.alpha(), 0.5);
}

TEST(TrackTest, EveryEasingLeadsFromOneKeyToTheNextWithoutALeap)
{
    for (const char* name : {"smooth", "linear", "in", "out", "back", "elastic", "bounce"}) {
        const Track track({{1, 0}, {1001, 1, *parseEasing(name)}});
        // The last step compares the final key with the frame after it, so the end value has to
        // hold.
        for (int frame = 1; frame <= 1001; ++frame)
            EXPECT_NEAR(track.at(frame), track.at(frame + 1), 0.02) << name << " at " << frame;
    }
}

TEST_F(TimelineTest, AMaskThatLeavesTheTimelineMasksNoMore)
{
    useClips(R"(<clip class="A" frames="2">
                  <box name="hole" during="1" width="10" height="10"/>
                  <box mask="hole" width="200" height="200" fill="#ff0000"/>
                </clip>)");
    Clip& clip = place("A");
    EXPECT_NE(colorAt({50, 50}), 0xFF0000U);
    clip.holdAt(2);
    EXPECT_EQ(colorAt({50, 50}), 0xFF0000U);
}

TEST_F(TimelineTest, AMotionScalesItsTargetAboutTheAnchorAndStaysOnItsLastFrame)
{
    useClips(R"(<clip class="Lender">
                  <motion name="tween" frames="3" scaleY="1:1, 3:0.5" ease="linear" anchor="0.5 1"/>
                </clip>
                <clip class="Tree"><box x="50" y="100" width="20" height="200"/></clip>)");
    Clip& tree = place("Tree");
    // The lending clip is not kept here, so the motion must go on without it.
    const auto playing = library().make("Lender")->motion("tween").playOn(tree);
    frames(1);
    // Halfway the scale is 0.75: 200 becomes 150, and the anchor at the bottom middle keeps the
    // lower edge at 200.
    EXPECT_EQ(tree.stageBounds(), (Rect{40, 50, 20, 150}));
    frames(5);
    EXPECT_EQ(tree.stageBounds(), (Rect{40, 100, 20, 100}));
}

} // namespace
} // namespace lunvasso
