/*
 * Checks the pictures that the game serves by number, both the icons from the library and the
 * drawn numbers it keeps for reuse, and the row that lays out digits. The picture tests ask the
 * running game's BitmapDataMaster, while the row is built alone from small clips.
 */
#include "shell/BitmapDataMaster.h"
#include "shell/DigitRow.h"
#include "support/GameTest.h"

namespace lunvasso {
namespace {

struct BitmapDataMasterTest : GameTest {
    BitmapDataMaster& bitmaps() { return *game().bitmapDataMaster; }
};

TEST_F(BitmapDataMasterTest, IconsAreServedByNumberAndNoneOutOfRange)
{
    skipScenes();
    EXPECT_EQ(bitmaps().getCharaIcon(26), library().image("IMG_ZUKAN_ICON26"));
    EXPECT_EQ(bitmaps().getCharaIconNone(3), library().image("IMG_ZUKAN_ICON_NONE3"));
    EXPECT_NE(bitmaps().getItemIcon(26), nullptr);
    EXPECT_EQ(bitmaps().getCharaIcon(27), nullptr);
    EXPECT_EQ(bitmaps().getItemIcon(-1), nullptr);
}

TEST_F(BitmapDataMasterTest, ASpeciesWithoutAPictureShowsThatOfTheOneBefore)
{
    std::string icons = "<clips>";
    for (const auto* name : {"ICON0", "ICON2", "ICON_NONE0"})
        icons += std::string(R"(<bitmap width="9" height="9" class="IMG_ZUKAN_)") + name + "\"/>";
    package->put("clips/panda/icons.xml", icons + "</clips>");
    restart();
    skipScenes();
    EXPECT_EQ(bitmaps().getCharaIcon(1), library().image("IMG_ZUKAN_ICON0"));
    EXPECT_EQ(bitmaps().getCharaIcon(26), library().image("IMG_ZUKAN_ICON2"));
    EXPECT_EQ(bitmaps().getCharaIconNone(26), library().image("IMG_ZUKAN_ICON_NONE0"));
}

TEST_F(BitmapDataMasterTest, TheElevenNumbersUsedLastAreKept)
{
    std::vector<ImagePtr> images;
    for (int value = 0; value < 12; ++value)
        images.push_back(bitmaps().getMoneyEffBitmapData(value));

    // Twelve pictures push out 0, the first. Asking for 1 makes it recent, so drawing 0 again
    // drops 2 and not 1. A value of 11.4 does not share the picture of 11, nor do the two kinds of
    // numbers share theirs.
    EXPECT_EQ(bitmaps().getMoneyEffBitmapData(1), images[1]);
    EXPECT_NE(bitmaps().getMoneyEffBitmapData(0), images[0]);
    EXPECT_EQ(bitmaps().getMoneyEffBitmapData(1), images[1]);
    EXPECT_NE(bitmaps().getMoneyEffBitmapData(2), images[2]);
    EXPECT_NE(bitmaps().getMoneyEffBitmapData(11.4), images[11]);
    EXPECT_NE(bitmaps().getFeverPointEffBitmapData(11), images[11]);
    EXPECT_EQ(images[10]->width() - images[9]->width(), DigitRow::DIGIT_X_INTERVAL);
}

using DigitRowTest = RuntimeTest;

TEST_F(DigitRowTest, DigitsStand21ApartAtTheDummysPlaceAndSize)
{
    useClips(
        R"(<clip class="FontMC2" frames="10"><box anchor="topleft" width="10" height="20"/></clip>
        <clip class="Row"><use name="digit_dummy" class="FontMC2" x="5" scale="2"/></clip>)");
    const auto row = std::make_shared<DigitRow>("Row");
    // Maps the place of each visible digit to its value; frame 1 shows 0, hence the subtraction.
    const auto shown = [&] {
        std::map<double, int> digitsByX;
        for (const auto& digit : row->children()) {
            if (digit->isVisible())
                digitsByX[digit->x()] = dynamic_cast<Clip&>(*digit).frame() - 1;
        }
        return digitsByX;
    };
    EXPECT_EQ(row->getDispWidth(), 0);

    row->setNumber(304.5);
    // 304.5 is rounded to 305. The last digit stands at 47 and is 10 wide at scale 2, so the width
    // reaches to 67, counted from the row's origin.
    EXPECT_EQ(shown(), (std::map<double, int>{{5, 3}, {26, 0}, {47, 5}}));
    EXPECT_EQ(row->getDispWidth(), 67);

    row->setNumber(46);
    // The third digit of the longer number must be hidden again.
    EXPECT_EQ(shown(), (std::map<double, int>{{5, 4}, {26, 6}}));
    EXPECT_EQ(row->getDispWidth(), 46);
}

} // namespace
} // namespace lunvasso
