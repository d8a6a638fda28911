/*
 * Steps the celebration dialogs frame by frame and pins down when each part of their shows
 * appears. The tests set a dialog's public inputs, open it, count frames and read its clips and
 * texts, while the mocked scene receives what the dialog hands over. Closing is covered as well,
 * including the fifth one, which an interstitial holds up, and the native ad that comes and goes
 * with its dialog. Most frame counts build on the ones before them, so a frame added early in a
 * test shifts the checks that follow.
 */
#include "ads/AdManager.h"
#include "dialogs/DialogTest.h"
#include "dialogs/celebrations/CharaLvUpPop.h"
#include "dialogs/celebrations/FeverResultPop.h"
#include "dialogs/celebrations/GreenLvUpPop.h"
#include "dialogs/celebrations/ShinshuReleasePop.h"
#include "shell/BitmapDataMaster.h"

namespace lunvasso {
namespace {

using testing::_;
using testing::DoubleEq;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Field;
using testing::HasSubstr;
using testing::SaveArg;

struct CelebrationsTest : DialogTest {
    // Steps until the object shows and returns the frames that took: 0 if it is shown already,
    // 1000 if it never appears. The cap turns a missing object into a failed comparison instead of
    // an endless loop.
    int framesUntilShown(const DisplayObject& object)
    {
        int count = 0;
        for (; !object.isShown() && count < 1000; ++count)
            frames();
        return count;
    }
};

TEST_F(CelebrationsTest, TheNewStarIsLitByTheEffectAndTheButtonWaitsForTheShow)
{
    auto& dialog = add<CharaLvUpPop>();
    const Clip& stars = dialog.child<Clip>("lvup_mc/stars_mc");
    const Clip& effect = stars.child<Clip>("effect_mc");
    dialog.charaType = 2;
    // The high level comes first so that the second opening has to put out stars the first one
    // lit. For level 1 just star0 stays lit, and star1 is left dark for the effect.
    for (const int newLv : {7, 1}) {
        stm().saveCharaLv(2, newLv);
        open(dialog);
        for (int lv = 0; lv <= 7; ++lv)
            EXPECT_EQ(stars.child<Clip>("star" + std::to_string(lv)).frame(), lv < newLv ? 2 : 1);
        EXPECT_EQ(effect.position(), stars.child("star" + std::to_string(newLv)).position());
        EXPECT_EQ(std::stod(textOf(dialog, "lvup_mc/money_mc/_text")),
                  pro().getCharaPoint(2, newLv));
        EXPECT_EQ(framesUntilShown(effect), 23);
        // Counted on from the moment the effect appeared, so the button comes 23 + 40 = 63 frames
        // after the dialog opened.
        EXPECT_EQ(framesUntilShown(dialog.child("close_btn")), 40);
        tap(dialog.child("close_btn"));
        frames(11);
        EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSED);
    }
}

TEST_F(CelebrationsTest, AReleaseShowsTheSilhouetteAndItsFifthClosingWaitsForTheInterstitial)
{
    game().adManager->initIntersitial();
    auto& dialog = add<ShinshuReleasePop>();
    const auto pictureIn = [&](std::string_view holder) {
        return dynamic_cast<Bitmap&>(dialog.child<Clip>(holder).childAt(0)).image();
    };
    for (int closing = 1; closing <= 5; ++closing) {
        dialog.charaType = closing;
        // Called directly rather than through open(), which would step an unknown number of frames
        // and spoil the count of 57.
        dialog._open();
        EXPECT_EQ(pictureIn("anime_mc/chara_icon"),
                  game().bitmapDataMaster->getCharaIconNone(closing));
        EXPECT_EQ(pictureIn("anime_mc/item_icon"), game().bitmapDataMaster->getItemIcon(closing));
        EXPECT_EQ(framesUntilShown(dialog.child("close_btn")), 57);
        tap(dialog.child("close_btn"));
        frames(11);
        // The first four closings finish within these 11 frames. The fifth leaves the dialog open
        // until the ad's own close button is pressed below.
        ASSERT_EQ(dialog.stat(), closing < 5 ? PopUp::STAT_CLOSED : PopUp::STAT_OPENED);
    }
    frames(100);
    tap(stage().child("ad_interstitial/close_btn"));
    frames(12);
    EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSED);
}

struct FakeNativeAds : NativeAdSource {
    bool isReady() const override { return ready; }
    bool isShowing() const override { return showing; }
    void show(const Rect& /*stageFractions*/) override { showing = true; }
    void hide() override { showing = false; }

    bool ready = true;
    bool showing = false;
};

TEST_F(CelebrationsTest, ANativeAdRunsOnlyInFrontAndOnlyIfItWasReadyAtTheOpening)
{
    const auto ads = std::make_shared<FakeNativeAds>();
    game().adManager->nativeAds = ads;
    auto& dialog = add<ShinshuReleasePop>();
    // The layout makes room for the ad, so the distance between the animation and the button tells
    // whether the dialog was arranged with one.
    const auto gap = [&] { return dialog.child("close_btn").y() - dialog.child("anime_mc").y(); };

    dialog._open();
    EXPECT_FALSE(ads->showing);
    frames(11);
    EXPECT_TRUE(ads->showing && dialog.child("waku").isShown());
    dialog.toHaimen();
    EXPECT_FALSE(ads->showing);
    dialog.toSaizenmen();
    EXPECT_TRUE(ads->showing);
    dialog._close();
    EXPECT_FALSE(ads->showing);
    const double gapWithAd = gap();

    ads->ready = false;
    dialog._open();
    // The ad becomes ready just after the opening. The dialog must keep to what it found when it
    // opened, even when it is brought to the front again.
    ads->ready = true;
    frames(11);
    dialog.toSaizenmen();
    EXPECT_FALSE(ads->showing || dialog.child("waku").isShown());
    EXPECT_EQ(gap(), gapWithAd - 400);
}

struct FeverResultTest : CelebrationsTest {
    /// Up to and including the first step of the count.
    void openWith(int pandas, double points)
    {
        dialog.totalCharaNum = pandas;
        dialog.totalPointNum = points;
        open(dialog);
    }
    std::string shown(const std::string& path) { return textOf(dialog, "_in/" + path); }

    FeverResultPop& dialog = add<FeverResultPop>();
};

TEST_F(FeverResultTest, CountsUpInTurnAndHandsOverTheUnroundedBonus)
{
    openWith(10, 1234.4);
    frames(10);
    EXPECT_EQ(shown("header/num_text"), "0"); // Fewer than one for each step.
    frames(1);
    EXPECT_EQ(shown("header/num_text"), "10");
    EXPECT_EQ(shown("header/point_text"), "");
    frames(11);
    // The count rises by whole steps: 1234 / 11 is cut to 112, and 11 steps of 112 make 1232. The
    // bonus below does the same in 33 steps, 642 / 33 cut to 19 and 33 * 19 = 627, before the
    // exact amount replaces it.
    EXPECT_EQ(shown("header/point_text"), "1232");
    frames(13);
    EXPECT_EQ(shown("footer/shiki_text"), "10只 × 1234点 × 0.052\r＝");
    frames(33);
    EXPECT_THAT(shown("footer/shiki_text"), EndsWith("＝627"));
    frames(12);
    EXPECT_THAT(shown("footer/shiki_text"), EndsWith("＝642"));
    EXPECT_EQ(shown("footer/bonus_text"), "");
    frames(1);
    EXPECT_EQ(shown("footer/bonus_text"), "642");
    EXPECT_EQ(framesUntilShown(dialog.child("close_btn")), 12);
    EXPECT_THAT(host().takeSounds(),
                ElementsAre(HasSubstr("PointShort"), HasSubstr("PointShort"), HasSubstr("Baloon"),
                            HasSubstr("PointLong"), HasSubstr("Bonus")));

    // The scene gets 641.888 although the text says 642. The expectation allows one call, so the
    // second tap must not pay again.
    EXPECT_CALL(scene, endFever2(DoubleEq(10 * 1234.4 * 0.052)));
    tap(dialog.child("close_btn"));
    tap(dialog.child("close_btn"));
    frames(11);

    openWith(0, 0);
    EXPECT_EQ(shown("footer/bonus_text"), "");
    // An empty round takes as long as a full one: the frames stepped above also add up to 93.
    EXPECT_EQ(framesUntilShown(dialog.child("close_btn")), 93);
    EXPECT_EQ(shown("footer/bonus_text"), "0");
}

TEST_F(FeverResultTest, AmountsFarBeyondThirtyTwoBitsRiseEvenly)
{
    stm().setGreenLv(9);
    openWith(300, 33'000'000'000'000);
    frames(11);
    // The totals divide evenly, so each step can be checked exactly: 33 * 10^12 / 11 is 3 * 10^12,
    // and the bonus of 300 * 33 * 10^12 * 0.07 = 693 * 10^12 rises by 21 * 10^12 in each of 33
    // steps.
    for (std::int64_t step = 1; step <= 11; ++step) {
        frames();
        EXPECT_EQ(shown("header/point_text"), std::to_string(step * 3'000'000'000'000));
    }
    frames(13);
    EXPECT_THAT(shown("footer/shiki_text"), HasSubstr("33000000000000点 × 0.070"));
    for (std::int64_t step = 1; step <= 33; ++step) {
        frames();
        EXPECT_THAT(shown("footer/shiki_text"),
                    EndsWith("＝" + std::to_string(step * 21'000'000'000'000)));
    }
    frames(13);
    EXPECT_EQ(shown("footer/bonus_text"), "693000000000000");
}

TEST_F(CelebrationsTest, TheLevelUpSpeaksAfterItsShowAndOnlyThenTakesPhotos)
{
    stm().setGreenLv(2);
    auto& dialog = add<GreenLvUpPop>();
    dialog._open();
    // The texts count levels from one, so the stored level 2 is shown as the step from 2 to 3.
    EXPECT_EQ(textOf(dialog, "_in/prevLv_mc/_text"), "2");
    EXPECT_EQ(textOf(dialog, "_in/nowLv_mc/_text"), "3");
    EXPECT_CALL(scene, showBoardText).Times(0);
    EXPECT_CALL(scene, openCameraPop).Times(0);
    frames(100);
    tap(dialog.child("camera_btn"));
    // Settles the ban on both calls for the first 100 frames, including the early tap on the
    // camera, before the same calls are expected below.
    testing::Mock::VerifyAndClearExpectations(&scene);

    DialogHost::BoardText board;
    EXPECT_CALL(scene, showBoardText).WillOnce(SaveArg<0>(&board));
    frames(1);
    EXPECT_THAT(board.text, testing::MatchesRegex(".*6 → 8.*\r.*×1.2 → ×1.5"));
    using Highlight = DialogHost::BoardText::Highlight;
    EXPECT_THAT(board.highlights,
                ElementsAre(Field(&Highlight::word, " 8"), Field(&Highlight::word, " ×1.5")));

    EXPECT_CALL(scene, openCameraPop(_));
    tap(dialog.child("camera_btn"));
    // The mock shows no board, so the test itself reports that the player dismissed it. That is
    // what starts the closing, which ends on the 13th frame.
    board.onDismissed();
    frames(12);
    EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSING);
    frames(1);
    EXPECT_EQ(dialog.stat(), PopUp::STAT_CLOSED);
}

} // namespace
} // namespace lunvasso
