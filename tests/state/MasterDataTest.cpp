/*
 * Checks what Pro reads from the text and table files of the package: the numbers themselves, the
 * answers outside their range, the rules for parsing, and the errors for faulty files. A case
 * first changes files in its own package and then calls load(), which builds a new Pro from them;
 * a change made after load() has no effect on the Pro already built. The last cases compare the
 * tables with the art that is drawn from them.
 */
#include "StateTest.h"

#include <set>

namespace lunvasso {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class MasterData : public testing::Test {
protected:
    // Replaces the Pro of an earlier call, whose references are dead from then on. Throws if a
    // file is missing or faulty.
    Pro& load()
    {
        pro_.emplace(package, random)._init();
        return *pro_;
    }
    // Changes only the first place where from occurs. If it does not occur, std::string::replace
    // throws out_of_range, so an edit that no longer fits the file cannot pass unnoticed.
    void edit(const std::string& path, const std::string& from, const std::string& to)
    {
        std::string text = package.read(path).value();
        package.put(path, text.replace(text.find(from), from.size(), to));
    }

    TestPackage package;
    ScriptedRandom random{1};

private:
    std::optional<Pro> pro_;
};

TEST(TextFiles, ReadTheSameWhateverTheirLineEnds)
{
    TestPackage package;
    TextManager texts(package);
    // The byte order mark, the blank lines around the text and the kind of line end must all
    // disappear. The tab before a and the empty line before b belong to the text and stay.
    for (const char* content : {"\ta\r\rb", "\n \ta\n\nb \n", "\xEF\xBB\xBF\r\n\ta\r\n\r\nb\r\n"}) {
        package.put("textfile/t", content);
        texts.addFile("t");
        EXPECT_EQ(texts.getLoadText("t"), "\ta\r\rb");
    }
    texts.clearAllText();
    EXPECT_EQ(texts.getLoadText("t"), "");

    package.put("textfile/blank", " \n");
    texts.addFile("blank");
    texts.addFile("missing");
    // A blank file and a missing one both have an empty text; only isLoaded tells them apart.
    EXPECT_TRUE(texts.isLoaded("blank"));
    EXPECT_EQ(texts.getLoadText("blank"), "");
    EXPECT_FALSE(texts.isLoaded("missing"));
}

TEST(Paces, ChangeAtTheirThresholdsAndSaturate)
{
    // One level for each 750'000 points: 3'749'999 is still level 4, 3'750'000 is level 5, and
    // more points add nothing.
    for (const auto& [points, level] : std::map<int, int>{
             {-1, 0}, {749'999, 0}, {750'000, 1}, {3'749'999, 4}, {3'750'000, 5}, {INT_MAX, 5}})
        EXPECT_EQ(Pro::getToujouLv(points), level) << points;
    for (const auto& [level, interval] : std::map<int, int>{{-3, 30'000}, {2, 7500}, {5, 2000}})
        EXPECT_EQ(Pro::getToujouIntervalTime(level), interval) << level;
    // One for each full ten seconds, so 25'000 ms give 2. A negative time, as after the clock was
    // set back, gives 0, and 1e18 ms would give more than an int holds and stops at INT_MAX.
    for (const auto& [elapsed, count] :
         std::map<double, int>{{-50'000, 0}, {9999, 0}, {10'000, 1}, {25'000, 2}, {1e18, INT_MAX}})
        EXPECT_EQ(Pro::getSasaKaifukuNum(elapsed), count) << elapsed;
    EXPECT_EQ(Pro::getToujouNum_fever(3999), 1);
}

TEST_F(MasterData, GivesTheNumbersOfTheFilesAndNothingOutsideThem)
{
    const Pro& pro = load();
    EXPECT_EQ(pro.greenLvMax(), 9);
    // This price is larger than INT_MAX, so it must not pass through an int on its way from the
    // file.
    EXPECT_EQ(pro.getExpLvUp(8), 12'400'000'000);
    EXPECT_EQ(pro.getToujouNumMax(9), 34);
    EXPECT_EQ(pro.getToujouSpeedBairitsu(1), 1.2);
    EXPECT_EQ(pro.getItemPutableNum(5), 2);
    EXPECT_EQ(pro.getCharaTypeNum(), 27);
    EXPECT_EQ(pro.getCharaReleasePoint(1), 68.4);
    EXPECT_EQ(pro.getCharaIkuseiMax(26), 7);
    EXPECT_EQ(pro.getCharaPoint(1, 0), 6);
    EXPECT_EQ(pro.getCharaPoint(26, 7), 36'335'771);
    for (const auto& [stars, price] :
         std::map<int, double>{{-1, 0}, {0, 18}, {6, 1010}, {7, 1}, {8, 0}})
        EXPECT_EQ(pro.getCharaIkuseiPoint(0, stars), price) << stars;

    // Species run from 0 to 26, which makes 27 the first number outside. Callers get 0, -1 or an
    // empty text and need no check of their own.
    for (const int outside : {-1, 27, INT_MAX}) {
        EXPECT_EQ(pro.getExpLvUp(outside), 0);
        EXPECT_EQ(pro.getCharaIkuseiMax(outside), 0);
        EXPECT_EQ(pro.getCharaIkuseiPoint(outside, outside), 0);
        EXPECT_EQ(pro.getCharaPoint(0, outside), 0);
        EXPECT_EQ(pro.getItemTypeID(outside), "");
        EXPECT_EQ(pro.getItemNoFromCharaTypeNo(outside), -1);
        EXPECT_EQ(pro.getTutoPageString(outside), "");
    }
}

TEST_F(MasterData, ShippedTablesKeepTheirPromises)
{
    const Pro& pro = load();
    for (int charaType = 0; charaType < pro.getCharaTypeNum(); ++charaType) {
        const int itemNo = pro.getItemNoFromCharaTypeNo(charaType);
        EXPECT_EQ(pro.getItemCharaToujouPer2(itemNo), 30) << "as the item menu says";
        // A later species is never more likely than the one before it.
        EXPECT_LE(pro.getToujouPer(charaType + 1), pro.getToujouPer(charaType));
    }
    for (int level = 0; level <= Pro::TOUJOU_LV_NUM; ++level)
        EXPECT_GT(pro.getToujouPointReduce(level), 0);

    std::set<int> acts;
    // Patterns have no count to ask for; the first null pointer ends them.
    for (int n = 0; const auto* pattern = pro.getCharaActPatternData(n); ++n) {
        for (const CharaActData& step : *pattern)
            acts.insert(step.act());
    }
    EXPECT_THAT(acts, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8))
        << "every act that can be loaded, and no misspelt one";

    // The level-up dialog colours a new value by the blank before it.
    for (const char* id : {"GREEN_LV_UP", "GREEN_LV_UP2"})
        EXPECT_THAT(pro.getSystemText(id), testing::ContainsRegex("[^ ]AAAA.* BBBB"));
}

TEST_F(MasterData, FollowsTheRulesForEmptyCellsAndLines)
{
    // The added comma makes an empty cell, which is skipped, so the name after it is still found
    // in its place.
    edit("tables/CharaTypeTable.txt", "plain,", "plain,,");
    // Spaces are trimmed, the fraction of 100.9 is cut off and the empty line is passed over, so
    // 60 remains entry 1.
    edit("tables/ToujouPerTable.txt", "100\n60\n", " 100.9 \r\n\r\n60\r\n");
    // The line without a text does not count, and of the two that have one the first wins.
    edit("tables/SystemTextTable.txt", "ITEM", "X,\nX,first\nX,second\nITEM");
    edit("tables/ItemTypeTable.txt", "0,0,5,30", "0,0,2,30");
    package.put("tables/TutoPageTable.txt", "a@b\n\nc" + std::string(14, '\n'));
    package.remove("tables/ActPatternTable/");
    package.put("tables/ActPatternTable/only.txt", "2.9,WALK,LEFT\n\n,SIT,UP\n-1,,DOWN\n3,sit\n");
    const Pro& pro = load();

    EXPECT_EQ(pro.getCharaTypeName2(0), "普通");
    EXPECT_EQ(pro.getToujouPer(0), 100);
    EXPECT_EQ(pro.getToujouPer(1), 60);
    EXPECT_EQ(pro.getSystemText("X"), "first");
    EXPECT_EQ(pro.getSystemText("x"), "");
    EXPECT_EQ(pro.getItemNoFromCharaTypeNo(2), 2);
    // In a page @ stands for a line break. Unlike in the percentage table an empty line counts
    // here, so c is page 2 and not page 1.
    EXPECT_EQ(pro.getTutoPageString(0), "a\rb");
    EXPECT_EQ(pro.getTutoPageString(2), "c");
    EXPECT_EQ(pro.getTutoPagaMax(), 15);
    // Of four filled lines three steps come out. The time 2.9 is cut to 2, and sit in small
    // letters is no known act and becomes -1, as does the direction that is absent.
    EXPECT_THAT(
        *pro.getCharaActPatternData(),
        ElementsAre(CharaActData(2, 1, 6), CharaActData(-1, -1, 4), CharaActData(3, -1, -1)));
    EXPECT_EQ(pro.getCharaActPatternData(1), nullptr);
}

TEST_F(MasterData, NamesAFileThatIsMissingEmptyOrMalformed)
{
    // Loading must fail with the path in its message. The package is then made new, so that each
    // fault stands alone.
    const auto expectNamed = [this](const std::string& path) {
        EXPECT_THAT([this] { load(); }, ThrowsMessage<std::runtime_error>(HasSubstr(path)));
        package = TestPackage();
    };
    int fileCount = 0;
    for (const char* folder : {"textfile", "tables"}) {
        for (const std::string& path : package.list(folder)) {
            // One pattern fewer is no fault, since the names are free; only a folder without any
            // pattern is, which is checked after the loop.
            if (path.starts_with("tables/ActPatternTable/"))
                continue;
            ++fileCount;
            package.remove(path);
            expectNamed(path);
            package.put(path, "\n");
            expectNamed(path);
        }
    }
    EXPECT_GE(fileCount, 13) << "three master files and ten tables";
    package.remove("tables/ActPatternTable/");
    expectNamed("tables/ActPatternTable");

    // Each entry is a path, a text in it and its replacement. They cover letters among digits, a
    // negative number, a lost line, an empty line, a lost column, a comma that splits a cell, an
    // item for species 27, and a number that is not finite.
    const std::vector<std::array<std::string, 3>> faults{
        {"textfile/MoriMaster.txt", "2000", "2OOO"},
        {"textfile/MoriMaster.txt", "2000", "-2000"},
        {"textfile/MoriMaster.txt", "\n0\t34\t3.6\t3", ""},
        {"textfile/MoriMaster.txt", "\n", "\n\n"},
        {"textfile/PandaCostMaster.txt", "\t7341", ""},
        {"textfile/PandaScoreMaster.txt", "\t36335771", ""},
        {"tables/CharaTypeTable.txt", "，", ","},
        {"tables/ItemTypeTable.txt", ",26,", ",27,"},
        {"tables/ToujouSpeedFeverTable.txt", "45", "inf"},
        {"tables/ActPatternTable/01-stroller.txt", "6", "six"},
    };
    for (const auto& [path, from, to] : faults) {
        edit(path, from, to);
        expectNamed(path);
    }
}

using MasterDataAndArt = StateTest;

TEST_F(MasterDataAndArt, EveryItemHasAnIconThatIsNotCutOff)
{
    start();
    for (int itemNo = 0; itemNo < pro->getItemTypeNum(); ++itemNo) {
        const ImagePtr icon = library().image("IMG_" + pro->getItemTypeID(itemNo));
        const Rect drawn = boundsOf(icon->content);
        EXPECT_GT(drawn.width, icon->width() / 2) << pro->getItemTypeID(itemNo);
        // The union with the icon's own bounds grows as soon as something is drawn outside them.
        EXPECT_EQ(drawn.united(icon->bounds()), icon->bounds()) << pro->getItemTypeID(itemNo);
    }
}

TEST_F(MasterDataAndArt, AForestHasJustTheMarkersThatASaveMayName)
{
    start();
    for (int level = 0; level <= pro->greenLvMax(); ++level) {
        const auto forest = library().make("CharaFieldEx" + std::to_string(level));
        const auto& children = forest->children();
        // Loading refuses a marker at or above getToujouNumMax. With fewer markers in the art, a
        // save that was accepted could name one that is not there.
        const auto markers = std::count_if(children.begin(), children.end(), [](const auto& child) {
            return child->className().starts_with("SetMarkar");
        });
        EXPECT_EQ(markers, pro->getToujouNumMax(level)) << level;
    }
}

} // namespace
} // namespace lunvasso
