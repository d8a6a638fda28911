/*
 * Checks the small helpers that other code leans on: text and number formatting, directions,
 * choosing from a pool, sorting and moving clips, capturing them as pictures and opening pages.
 * The text, direction and pool tests call plain functions; the clip tests build their own tiny
 * library in the fixture's constructor, and the links test needs the whole game for its settings
 * and its host.
 */
#include "runtime/Settings.h"
#include "shell/DepthSort.h"
#include "shell/MyFuncs.h"
#include "shell/MyUtil.h"
#include "shell/util/PictureHolder.h"
#include "shell/util/Pool.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace lunvasso {
namespace {

TEST(TextHelpersTest, TrimKeepsTabsAndReplacementsAreNotSearchedAgain)
{
    // A tab is not trimmed and also shields whatever follows it.
    EXPECT_EQ(MyUtil::trim("\r\n \ta b \n"), "\ta b");
    EXPECT_EQ(MyUtil::trim(" \r\n"), "");
    // Searching the inserted text again would find a new @ each time and never end. In the next
    // case the first two letters are taken, and the third stays.
    EXPECT_EQ(MyFuncs::replaceAll("@a@@", "@", "@@"), "@@a@@@@");
    EXPECT_EQ(MyFuncs::replaceAll("aaa", "aa", "b"), "ba");
}

TEST(TextHelpersTest, NumbersAreGroupedByThree)
{
    const std::pair<double, const char*> cases[] = {
        {999, "999"},          {1000, "1,000"},
        {-123456, "-123,456"}, {12'400'000'000, "12,400,000,000"},
        {1234.5, "1,234.5"},   {1e15, "1,000,000,000,000,000"},
    };
    for (const auto& [number, text] : cases)
        EXPECT_EQ(MyUtil::numberFormat(number), text);
}

TEST(TextHelpersTest, DurationsAreCutToWholeSeconds)
{
    // Mode 1 shows minutes and seconds and drops the hours, so a full hour reads 00:00; mode 0
    // puts the hours in front without padding. For -61 seconds, minutes and seconds are both -1,
    // and each is padded to two characters by itself.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 1, "00:00"},           {179'999.5, 1, "02:59"}, {3'600'000, 1, "00:00"},
        {3'723'000, 0, "1:02:03"}, {-500, 1, "00:00"},      {-61'000, 1, "0-1:0-1"},
    };
    for (const auto& [milliseconds, mode, text] : cases)
        EXPECT_EQ(MyFuncs::TimeGetTimeString(milliseconds, mode), text);
}

TEST(DirectionTest, AnglesFallIntoEightSectorsClockwiseFromUp)
{
    // Degrees grow clockwise from the right, as y points down, so -90 is up. The border after
    // sector 2 lies between 21.9 and 22, not at 22.5. Both 180 and -180 mean left, and angles
    // beyond them give -1.
    const std::pair<double, int> cases[] = {
        {-90, 0}, {-45, 1},  {0, 2},    {21.9, 2},   {22, 3},   {90, 4},    {135, 5},
        {180, 6}, {-180, 6}, {-158, 7}, {-158.1, 6}, {182, -1}, {-182, -1},
    };
    for (const auto& [degrees, direction] : cases)
        EXPECT_EQ(MyFuncs::translateRadianTo8Direction(toRadians(degrees)), direction) << degrees;
}

TEST(PoolTest, TheFirstFreeMemberComesBeforeTheFirstOfTheOldest)
{
    struct Member {
        bool _isActive() const { return active; }
        int cnt() const { return age; }
        bool active;
        int age;
    };
    Member young{true, 1}, old{true, 5}, asOld{true, 5}, free{false, 0};
    // A free member wins over a busy one even when it stands later in the list; with none free,
    // the first of two equally old ones is chosen.
    EXPECT_EQ(&firstFreeElseOldest(std::vector{&old, &free}), &free);
    EXPECT_EQ(&firstFreeElseOldest(std::vector{&young, &old, &asOld}), &old);
}

struct ClipHelpersTest : RuntimeTest {
    ClipHelpersTest()
    {
        useClips(R"(<clip class="Nest" frames="9">
              <clip name="a" frames="9"><clip name="b" frames="9"/></clip>
              <clip name="c"><box anchor="topleft" x="10" y="10" width="20" height="20" fill="#ff0000"/></clip>
            </clip>
            <bitmap class="Icon" width="40" height="20"/>)");
    }
};

TEST_F(ClipHelpersTest, SortingByHeightLeavesUnlistedChildrenInTheirOrder)
{
    Container& field = stage().addNew<Container>();
    std::vector<Clip*> listed;
    // Each letter serves as name and as y, so 1 to 4 should end in that order. The x and y are
    // left out of the list, and where they stand among the digits is left open.
    for (const char name : std::string("3x14y2")) {
        Clip& clip = field.addNew<Clip>();
        clip.setName({name});
        clip.setY(name);
        if (name < 'x')
            listed.push_back(&clip);
    }
    DepthSort::sortY(listed, field);
    // Sorting again must not disturb a field that is already in order.
    DepthSort::sortY(listed, field);
    std::string order;
    for (const auto& child : field.children())
        order += child->name();
    EXPECT_LT(order.find('x'), order.find('y'));
    std::erase_if(order, [](char name) { return name >= 'x'; });
    EXPECT_EQ(order, "1234");
}

TEST_F(ClipHelpersTest, NestedClipsStopAndMoveOutAndBackInOrder)
{
    Clip& nest = place("Nest");
    MyFuncs::childStop(nest);
    // The outer clip plays on; the stop reaches the clips inside it, here two levels down.
    EXPECT_TRUE(nest.isPlaying());
    EXPECT_FALSE(nest.child<Clip>("a/b").isPlaying());

    const auto clips = MyFuncs::reverse_wrapMovieClips(nest);
    // The children have left the clip, so the returned list is needed to put them back.
    EXPECT_EQ(nest.childCount(), 0);
    MyFuncs::wrapMovieClips(nest, clips);
    EXPECT_EQ(nest.childAt(1).name(), "c");
}

TEST_F(ClipHelpersTest, ACaptureIsShiftedThenScaledOverBlack)
{
    const ImagePtr image =
        MyUtil::movieClipToBitmapData(*library().make("Nest"), 10, 10, 30.3, 30, 2);
    EXPECT_EQ(image->bounds(), (Rect{0, 0, 60, 60}));
    stage().addNew<Bitmap>(image);
    EXPECT_EQ(colorAt({2, 2}), 0xFF0000);
    EXPECT_EQ(colorAt({38, 38}), 0xFF0000);
    EXPECT_EQ(colorAt({42, 42}), 0x000000);
}

TEST_F(ClipHelpersTest, APictureTakesThePlaceholdersPlaceCentred)
{
    Clip& holder = place("Nest").child<Clip>("c");
    PictureHolder(holder, 2).show(library().image("Icon"));
    frames(3);
    // The icon of 40 by 20 doubles to 80 by 40 around the holder's origin. The placeholder's box
    // at 10, 10 no longer counts, even after some frames.
    EXPECT_EQ(holder.localBounds(), (Rect{-40, -20, 80, 40}));
}

using LinksTest = GameTest;

TEST_F(LinksTest, TheReviewAndMessagingPagesOpenInTheBrowser)
{
    MyUtil::_review();
    // A space, an ampersand and a character beyond ASCII each need escaping to arrive whole in the
    // query.
    MyUtil::_line("a b&熊");
    EXPECT_THAT(host().takeOpenedAddresses(),
                testing::ElementsAre(
                    machine().settings.text("reviewPage"),
                    "http://lunvasso.invalid/api_v1/line_ver2.php?in_msg=Lunvasso%0Aa%20b%26%E7%86"
                    "%8A%0A%E3%82%A2%E3%83%97%E3%83%AA%E2%86%92http%3A//lunvasso.invalid/"
                    "vx-lunvasso"));
}

} // namespace
} // namespace lunvasso
