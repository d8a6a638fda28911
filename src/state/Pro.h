#pragma once

#include "shell/TextManager.h"
#include "state/CharaActData.h"

#include <array>
#include <string_view>
#include <vector>

namespace lunvasso {

class RandomSource;

/// The master data and the constants of the game's rules: prices, yields, names, texts and paces.
/// The tables are read-only once _init has parsed them. Asked about something outside a table, a
/// getter answers 0 or an empty text. Times are milliseconds of the game clock.
class Pro {
public:
    using ActPattern = std::vector<CharaActData>;

    enum TutoStat : int { TUTO_STAT_INIT = 0, TUTO_STAT_END = 1 };

    static constexpr int TOUJOU_LV_NUM = 5;
    static constexpr int TOUJOU_POINT_MIN = 0;
    static constexpr int TOUJOU_POINT_MAX = 3'750'000;
    static constexpr int TOUJOU_POINT_ADD_NUM = 25'000; ///< For each bamboo fed to the forest.
    static constexpr int TOUJOU_POINT_PER_LV_NUM = 750'000;
    static constexpr int TOUJOU_TIME_INTERVAL_FEVER = 2000;
    static constexpr int SASA_NUM_MAX = 200;
    static constexpr int SASA_KAIFUKU_TIME_INTERVAL = 10'000;
    static constexpr int GOLDPANDA_START_CHARATYPE_NUM = 3;
    static constexpr int GOLDPANDA_TIME_INTERVAL_MIN = 1'800'000;
    static constexpr int GOLDPANDA_TIME_INTERVAL_MAX = 86'400'000;
    static constexpr int TOTAL_PANDA_NUM = 30'000;
    static constexpr std::array<double, TOUJOU_LV_NUM> TOUJOU_TIME_INTERVAL_ARRAY{30'000, 12'000,
                                                                                  7500, 4000, 2000};

    static constexpr const char* TEXTFILE_DIR_NAME = TextLoader::FOLDER;
    static constexpr const char* MORI_FILE_NAME = "MoriMaster.txt";
    static constexpr const char* PANDA_COST_FILE_NAME = "PandaCostMaster.txt";
    static constexpr const char* PANDA_SCORE_FILE_NAME = "PandaScoreMaster.txt";

    // The columns of the tables.
    static constexpr int MORI_MASTER_INDEX_PRICE = 0;
    static constexpr int MORI_MASTER_INDEX_CHARANUM = 1;
    static constexpr int MORI_MASTER_INDEX_SPEED = 2;
    static constexpr int MORI_MASTER_INDEX_ITEMNUM = 3;
    static constexpr int SYSTEMTEXT_INDEX_ID = 0;
    static constexpr int SYSTEMTEXT_INDEX_TEXT = 1;
    static constexpr int ITEMTYPE_INDEX_ID = 0;
    static constexpr int ITEMTYPE_INDEX_NAME = 1;
    static constexpr int ITEMTYPE_INDEX_PRICE = 2;
    static constexpr int ITEMTYPE_INDEX_SHOUMOU = 3;
    static constexpr int ITEMTYPE_INDEX_CHARATYPE = 4;
    static constexpr int ITEMTYPE_INDEX_TOUJOU = 5;
    static constexpr int CHARATYPE_INDEX_ID = 0;
    static constexpr int CHARATYPE_INDEX_NAME = 1;
    static constexpr int CHARATYPE_INDEX_SETSUMEI1 = 2;
    static constexpr int CHARATYPE_INDEX_SETSUMEI2 = 3;

    /// The time between fevers. The game scene may set it to 0 for the rest of the run.
    int FEVER_TIME_INTERVAL = 60'000;

    Pro(const Package& package, RandomSource& random);

    /// Parses all files and tables. Throws std::runtime_error, naming the file, when one is missing
    /// or malformed or does not fit the others.
    void _init();

    // Paces.

    static int getToujouLv(int toujouPoint);
    static int getToujouIntervalTime(int toujouLv);
    static int getToujouNum(double elapsed, double interval);
    static int getToujouNum_fever(double elapsed);
    static int getSasaKaifukuNum(double elapsed);
    /// Appearance points lost per millisecond.
    int getToujouPointReduce(int toujouLv) const;
    /// The percentage of plain pandas when so many other species are released.
    double getToujouPer(int releasedCount) const;

    // The forest.

    /// -1 before _init.
    int greenLvMax() const { return _greenLvMax; }
    /// The coins that buy the level after this one.
    double getExpLvUp(int greenLv) const;
    /// How many pandas the trees hold.
    int getToujouNumMax(int greenLv) const;
    double getToujouSpeedBairitsu(int greenLv) const;
    double getToujouSpeedFeverBairitsu(int greenLv) const;
    int getItemPutableNum(int greenLv) const;

    // Species.

    int getCharaTypeNum() const { return static_cast<int>(charaTypeVector.size()); }
    std::string getCharaTypeName2(int charaType) const;
    std::string getCharaSetsumei1_2(int charaType) const;
    std::string getCharaSetsumei2_2(int charaType) const;
    double getCharaReleasePoint(int charaType) const;
    /// The coins that raise the species from this star level to the next.
    double getCharaIkuseiPoint(int charaType, int starLv) const;
    int getCharaIkuseiMax(int charaType) const;
    /// The coins that one panda yields.
    double getCharaPoint(int charaType, int starLv) const;

    // Items.

    int getItemTypeNum() const { return static_cast<int>(itemTypeArray.size()); }
    std::string getItemTypeID(int itemNo) const;
    std::string getItemTypeName2(int itemNo) const;
    /// The species that the item attracts.
    int getItemCharaTypeNo2(int itemNo) const;
    int getItemCharaToujouPer2(int itemNo) const;
    /// How many pandas of its species unlock the item.
    int getItemReleaseJouken(int itemNo) const;
    /// The first item that attracts the species; -1 when none does.
    int getItemNoFromCharaTypeNo(int charaType) const;

    // Texts and act patterns.

    std::string getSystemText(std::string_view id) const;
    /// With CR between its lines.
    std::string getTutoPageString(int page) const;
    /// The number of the last page.
    int getTutoPagaMax() const { return static_cast<int>(tutoPageVector.size()) - 1; }
    /// Pattern n, or one at random for -1; null when there is none. It lives as long as this
    /// object.
    const ActPattern* getCharaActPatternData(int n = -1) const;

private:
    struct Species {
        std::string name;
        std::string setsumei1;
        std::string setsumei2;
        /// Its prices: the release, each star, and a closing cell.
        std::vector<double> charaIkuseiPointVector;
        /// Its yields, by star level.
        std::vector<double> charaPointVector;
    };
    struct Item {
        std::string id;
        std::string name;
        int charaType = 0;
        int toujouPer = 0;
    };
    struct SystemText {
        std::string id;
        std::string text;
    };

    void readGreenLevels();
    void readSpecies();
    void readPaces();
    void readItems();
    void readActPatterns();
    void readTexts();

    const Package& package_;
    RandomSource& random_;
    TextManager textManager;
    // By green level.
    std::vector<double> expLvUpVector;
    std::vector<int> toujouNumVector;
    std::vector<double> toujouSpeedVector;
    std::vector<int> itemPutableNumVector;
    int _greenLvMax = -1;
    std::vector<Species> charaTypeVector;
    std::vector<Item> itemTypeArray;
    std::vector<int> itemReleaseJoukenVector;
    std::vector<double> toujouSpeedFeverVector;
    std::vector<int> toujouPointReduceVector;
    std::vector<int> toujouPerVector;
    std::vector<ActPattern> charaActPatternVector;
    std::vector<SystemText> systemTextVector;
    std::vector<std::string> tutoPageVector;
};

} // namespace lunvasso
