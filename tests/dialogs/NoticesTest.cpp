/*
 * Drives the notice, opinion and advert dialogs through taps and counted steps, with a mock scene
 * on the other side. A test adds a dialog, opens it, taps points or named children, and then reads
 * its state, the saved flags, the recorded sounds or the calls the scene received. Expectations on
 * the scene have to be set before the tap or step that triggers the call. Where a test runs
 * several cases, dialogs and saved state carry over between passes unless the test resets them.
 */
#include "ads/dialogs/AdMovieFailPop.h"
#include "ads/dialogs/AdMoviePop.h"
#include "dialogs/DialogTest.h"
#include "dialogs/notices/CameraPop.h"
#include "dialogs/notices/HelpPop.h"
#include "dialogs/notices/TitlePop.h"
#include "dialogs/opinion/AnkePop.h"
#include "dialogs/opinion/ReviewPop.h"
#include "runtime/display/Bitmap.h"

namespace lunvasso {
namespace {

using testing::DoAll;
using testing::IsEmpty;
using testing::Return;
using testing::SaveArg;
using testing::SizeIs;

using NoticesTest = DialogTest;

TEST_F(NoticesTest, TheTitleGoesAfterTwoSecondsOfTheClockOrAtATapButOnlyOnce)
{
    auto& waited = add<TitlePop>();
    // Steps taken before the opening must not count towards the two seconds. After it, the 1800 ms
    // jump leaves the rest to the steps around it: four are still too few, and the fifth starts
    // the closing.
    frames(100);
    waited._open();
    frames(2);
    host().passTime(1800);
    frames(2);
    EXPECT_EQ(waited.stat(), PopUp::STAT_OPENED);
    frames(1);
    EXPECT_EQ(waited.stat(), PopUp::STAT_CLOSING);
    frames(33);
    EXPECT_EQ(waited.stat(), PopUp::STAT_CLOSED);

    auto& tapped = add<TitlePop>();
    open(tapped);
    // The hundred steps after the tap outlast the two seconds, so a wait that survived the tap
    // would ask for the closing again and break Times(1).
    EXPECT_CALL(scene, closePopUp).Times(1);
    tap({5, 700});
    EXPECT_EQ(tapped.stat(), PopUp::STAT_CLOSING);
    frames(100);
    EXPECT_THAT(host().takeSounds(), IsEmpty());
}

TEST_F(NoticesTest, HelpBalloonsPopInTurnAndSkipAHiddenFeverButton)
{
    auto& help = add<HelpPop>();
    // Both passes expect the same step numbers: the last balloon appears at step 20 whether or not
    // the fever balloon was shown, so a skipped balloon does not bring it forward.
    for (const bool feverShown : {true, false}) {
        ON_CALL(scene, isFeverButtonShown).WillByDefault(Return(feverShown));
        help._open();
        frames(2);
        EXPECT_EQ(help.child("fever_fkds").isShown(), feverShown);
        frames(17);
        EXPECT_TRUE(help.child("sasaBtn_fkds").isShown());
        EXPECT_FALSE(help.child("toujouSpeed_fkds").isShown());
        frames(1);
        EXPECT_TRUE(help.child("toujouSpeed_fkds").isShown());
        // At step 20 the tap comes too early and leaves the dialog open; the same tap five steps
        // later closes it.
        tap({320, 430});
        frames(5);
        EXPECT_EQ(help.stat(), PopUp::STAT_OPENED);
        tap({320, 430});
        frames(11);
        EXPECT_EQ(help.stat(), PopUp::STAT_CLOSED);
    }
}

TEST_F(NoticesTest, EachAnswerIsRecordedAndLeadsToItsOwnFollowUp)
{
    struct Case {
        PopUp& dialog;
        std::string button;
        int refusalsBefore;
        int refusalsAfter;
        int reviewRequests;
        int thanks;
    };
    auto& anke = add<AnkePop>();
    auto& review = add<ReviewPop>();
    // The review_btn row has to stay last, because the loop never resets reviewFlg and the rows
    // before it expect it unset. The two close_btn rows differ in the count they start from: going
    // from 0 to 1 earns thanks, going from 1 to 2 does not.
    for (const Case& test : std::initializer_list<Case>{
             {anke, "btn0", 0, 0, 1, 0},
             {anke, "btn1", 0, 1, 0, 1},
             {anke, "btn2", 1, 2, 0, 1},
             {review, "close_btn", 0, 1, 0, 1},
             {review, "close_btn", 1, 2, 0, 0},
             {review, "review_btn", 2, 2, 0, 1},
         }) {
        SCOPED_TRACE(test.button);
        stm().setAnkePopCheckFlg(false);
        stm().setReviewPopCnt(test.refusalsBefore);
        EXPECT_CALL(scene, openReviewPop).Times(test.reviewRequests);
        EXPECT_CALL(scene, openThanksPop).Times(test.thanks);
        open(test.dialog);
        tap(test.dialog.child("_in/" + test.button));
        // The second tap must change nothing: btn1 starting from 0 refusals has to end at 1, not
        // 2, and its follow-up is requested once.
        tap(test.dialog.child("_in/" + test.button));
        frames(7);

        const bool reviewed = test.button == "review_btn";
        EXPECT_EQ(test.dialog.stat(), PopUp::STAT_CLOSED);
        EXPECT_EQ(stm().reviewPopCnt(), test.refusalsAfter);
        EXPECT_EQ(stm().ankePopCheckFlg(), &test.dialog == &anke);
        EXPECT_EQ(stm().reviewFlg(), reviewed);
        EXPECT_THAT(host().takeOpenedAddresses(), SizeIs(reviewed ? 1 : 0));
        // Checking here puts a wrong call count under this row's trace and lets the next row start
        // without leftover expectations.
        testing::Mock::VerifyAndClearExpectations(&scene);
    }
}

TEST_F(NoticesTest, EachPhotoIsShownWholeBelowTheButtonsAndThenLetGo)
{
    auto& camera = add<CameraPop>();
    // Children are counted from the end because later ones are drawn above earlier ones: the photo
    // at count - 4 lies directly under the three buttons.
    const int count = camera.childCount();
    EXPECT_EQ(camera.childAt(count - 4).className(), "Bitmap");
    for (const auto& [index, name] : {std::pair{3, "close_btn"}, {2, "tw_btn"}, {1, "line_btn"}})
        EXPECT_EQ(camera.childAt(count - index).name(), name);
    // With a second colour, the next pass fails if the first photo is still the one on show.
    for (const Color color : {0xFF0000, 0x0000FF}) {
        camera.bitmapdata = std::make_shared<const Image>(Size{640, 1020}, DrawList{}, color);
        // A weak pointer does not keep the photo alive, so expired() after the closing and a draw
        // shows that no owner is left.
        const std::weak_ptr<const Image> photo = camera.bitmapdata;
        open(camera);
        const Rect place = camera.child("bitmap_dummy").stageBounds();
        // The samples sit 4 units inside the corners, away from edges where scaling could mix the
        // photo with its surroundings.
        constexpr double inset = 4;
        for (const Point corner : {Point{place.left() + inset, place.top() + inset},
                                   Point{place.right() - inset, place.top() + inset},
                                   Point{place.left() + inset, place.bottom() - inset},
                                   Point{place.right() - inset, place.bottom() - inset}})
            EXPECT_EQ(colorAt(corner), color) << "nothing of the layout covers the photo";
        tap(camera.child("close_btn"));
        frames(11);
        host().draw();
        EXPECT_TRUE(photo.expired());
    }
}

TEST_F(NoticesTest, TheOfferGrowsOutOfItsButtonAndShrinksBack)
{
    auto& offer = add<AdMoviePop>();
    const DisplayObject& box = offer.child("_in");
    // A copy of the resting place; box is a reference and shows the moving position at each check.
    const Point home = box.position();
    offer.setStartPos(toInt(home.x) - 100, toInt(home.y) + 20);
    offer._open();
    frames(6);
    // The start lies (-100, 20) from home, so (-10, 2) means a tenth of the way is left after six
    // of seven steps. The scale overshoots to 1.2 there and settles at 1 on the last step. Closing
    // mirrors the path: six steps bring the box nine tenths of the way back, to (-90, 18).
    EXPECT_EQ(box.position(), (home + Point{-10, 2}));
    EXPECT_NEAR(box.scaleX(), 1.2, 1e-9);
    frames(1);
    EXPECT_EQ(box.position(), home);
    EXPECT_EQ(box.scaleX(), 1);
    tap(offer.child("_in/close_btn"));
    frames(6);
    EXPECT_EQ(box.position(), (home + Point{-90, 18}));
    EXPECT_NEAR(box.scaleX(), 0.3, 1e-9);
}

TEST_F(NoticesTest, TheOfferGivesItsOwnRewardOnlyForAVideoSeenThrough)
{
    auto& offer = add<AdMoviePop>();
    LateCallback<bool> onViewed;
    // Saving the callback lets the test decide when the video ends and whether it was seen
    // through.
    ON_CALL(scene, playVideoReward).WillByDefault(DoAll(SaveArg<0>(&onViewed), Return(true)));
    for (const bool fever : {false, true}) {
        offer.setFerverShow(fever);
        open(offer);
        EXPECT_EQ(offer.child("_in/kuangreobj").isShown(), fever);
        EXPECT_NE(offer.child("_in/nengliangobj").isShown(), fever);
        // The matcher on true matters for the unseen video: once a method has an expectation, a
        // call with false matches none and fails the test.
        EXPECT_CALL(scene, onFerverAdReward(true)).Times(fever ? 1 : 0);
        EXPECT_CALL(scene, onSasaAdReawrd(true)).Times(fever ? 0 : 1);
        tap(offer.child("_in/ok_btn"));
        onViewed(false);
        EXPECT_EQ(offer.stat(), PopUp::STAT_OPENED);
        onViewed(true);
        EXPECT_EQ(offer.stat(), PopUp::STAT_CLOSING);
        testing::Mock::VerifyAndClearExpectations(&scene);
    }

    open(offer);
    const testing::InSequence inOrder;
    // This expectation takes precedence over the default set above, so no video starts. The
    // refusal must lead first to the tip and then to the failure dialog, in that order.
    EXPECT_CALL(scene, playVideoReward).WillOnce(Return(false));
    EXPECT_CALL(scene, setRewardFaildTipFailed);
    EXPECT_CALL(scene, openAdMovieFailPop);
    tap(offer.child("_in/ok_btn"));
    EXPECT_EQ(offer.stat(), PopUp::STAT_CLOSING);
}

TEST_F(NoticesTest, TheFailureNoticeHasTheMenuReloadedBeforeItReportsItsClosing)
{
    auto& failure = add<AdMovieFailPop>();
    open(failure);
    tap(failure.child("_in/close_btn"));
    // Set after the tap on purpose: a reload made by the tap itself would not satisfy it, so the
    // reload has to happen during the closing steps.
    const testing::InSequence inOrder;
    EXPECT_CALL(scene, reloadActiveMenu);
    EXPECT_CALL(scene, call_popupClosed);
    frames(7);
}

TEST_F(NoticesTest, VideoHelpIsOfferedOnAndroidOnceTheOfferIsOpen)
{
    for (const DeviceKind device : {DeviceKind::Ios, DeviceKind::Android}) {
        options.device = device;
        // The restart comes between choosing the device and adding the dialog, so each pass builds
        // a new offer under its own device.
        restart();
        auto& offer = add<AdMoviePop>();
        offer._open();
        frames(6);
        EXPECT_FALSE(offer.child("adMovieHelp_btn").isShown());
        frames(1);
        EXPECT_CALL(scene, openAdMovieHelpPop).Times(device == DeviceKind::Android ? 1 : 0);
        tap(offer.child("adMovieHelp_btn"));
        EXPECT_EQ(offer.stat(), PopUp::STAT_OPENED);
    }
}

} // namespace
} // namespace lunvasso
