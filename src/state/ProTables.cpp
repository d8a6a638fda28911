// How Pro reads and checks the master data. Its getters are in Pro.cpp.

#include "runtime/Numbers.h"
#include "runtime/machine/Package.h"
#include "state/Pro.h"
#include "state/TextTable.h"

#include <algorithm>
#include <stdexcept>

namespace lunvasso {

namespace {

using Rows = std::vector<TextTable::Row>;

// The three files that TextManager holds are split at tabs; the files under "tables/" are split at
// commas.
constexpr char FILE_SEPARATOR = '\t';
constexpr char TABLE_SEPARATOR = ',';
constexpr const char* ACT_PATTERN_FOLDER = "tables/ActPatternTable";
constexpr std::size_t DIRECTION_NUM = 8;
/// The tutorial ends on its fifteenth page, and never acts on the last of the table.
constexpr std::size_t TUTO_PAGE_NUM_MIN = 16;
// readTexts refuses to finish unless each of these ids has a non-empty text in SystemTextTable.
constexpr std::array SYSTEM_TEXT_IDS{"ITEM_SETSUMEI", "YOKOKU_NEW_CHARA", "GREEN_LV_UP",
                                     "GREEN_LV_UP2", "REGISTER_CHARACTOR"};

// Being noreturn, it lets a caller go straight on to use the text it has just tested.
[[noreturn]] void reportMissing(const std::string& path)
{
    throw std::runtime_error(path + ": is missing or unreadable");
}

// Works for names that the constructor gave to textManager; other tables go through table(), which
// reads the package directly.
TextTable masterFile(const TextManager& texts, const std::string& name)
{
    const std::string path = TextLoader::pathOf(name);
    if (!texts.isLoaded(name))
        reportMissing(path);
    return {path, texts.getLoadText(name)};
}

// Line ends are normalized here because this text comes raw from the package, not through
// TextManager.
TextTable tableAt(const Package& package, const std::string& path)
{
    const auto text = package.read(path);
    if (!text)
        reportMissing(path);
    return {path, TextLoader::normalizeLineEnds(*text)};
}

// Takes the bare name: "ItemTypeTable" is read from "tables/ItemTypeTable.txt".
TextTable table(const Package& package, const std::string& name)
{
    return tableAt(package, "tables/" + name + ".txt");
}

/// Either of two files that disagree may be the damaged one, so `reason` names the other.
void requireRows(const TextTable& table, const Rows& rows, std::size_t count,
                 const std::string& reason)
{
    if (rows.size() != count)
        table.fail("has " + std::to_string(rows.size()) + " rows in place of " +
                   std::to_string(count) + ", one for each " + reason);
}

/// A table of one number a line.
template <class Number>
std::vector<Number> numbers(const TextTable& table, std::size_t count, const std::string& reason)
{
    // The row count is checked before a single value is read, so that index n of the result
    // belongs to entry n of the table it accompanies.
    const Rows rows = table.list();
    requireRows(table, rows, count, reason);
    std::vector<Number> values;
    values.reserve(count);
    // The element type picks the reader: a table of int goes through integer(), a table of double
    // through number().
    for (const auto& row : rows)
        values.push_back(std::is_integral_v<Number> ? row.integer(0) : row.number(0));
    return values;
}

// The code of a name is its position in the list, so the third name gives 2 and reordering the
// name file changes the codes. An unknown name gives -1, and of two equal names the first one
// counts.
int codeOf(const Rows& names, const std::string& name)
{
    const auto found = std::find_if(names.begin(), names.end(),
                                    [&](const auto& row) { return row.text(0) == name; });
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

} // namespace

// Only registers the master files; the tables stay empty until _init. Both arguments are kept as
// references and must outlive this object.
Pro::Pro(const Package& package, RandomSource& random)
    : package_(package), random_(random), textManager(package)
{
    for (const char* name : {MORI_FILE_NAME, PANDA_COST_FILE_NAME, PANDA_SCORE_FILE_NAME})
        textManager.addFile(name);
}

// readSpecies has to come before readPaces and readItems, which check their tables against the
// number of species. Each reader clears or replaces its vectors, so a second call does not append
// to the first. An exception leaves the tables read so far in place and the later ones untouched.
void Pro::_init()
{
    readGreenLevels();
    readSpecies();
    readPaces();
    readItems();
    readActPatterns();
    readTexts();
}

void Pro::readGreenLevels()
{
    // The line number is the green level, starting at 0, and the four vectors filled below share
    // that index.
    const TextTable mori = masterFile(textManager, MORI_FILE_NAME);
    const Rows moriMasterTextTable = mori.rows(FILE_SEPARATOR);

    expLvUpVector.clear();
    toujouNumVector.clear();
    toujouSpeedVector.clear();
    itemPutableNumVector.clear();
    for (const auto& row : moriMasterTextTable) {
        row.requireCells(MORI_MASTER_INDEX_ITEMNUM + 1);
        expLvUpVector.push_back(row.number(MORI_MASTER_INDEX_PRICE));
        toujouNumVector.push_back(row.integer(MORI_MASTER_INDEX_CHARANUM));
        toujouSpeedVector.push_back(row.number(MORI_MASTER_INDEX_SPEED));
        itemPutableNumVector.push_back(row.integer(MORI_MASTER_INDEX_ITEMNUM));
    }
    // Levels count from 0, so 51 lines make 50 the highest level.
    _greenLvMax = static_cast<int>(expLvUpVector.size()) - 1;
    // Must follow the loop, whose row count is the length demanded of the fever table.
    toujouSpeedFeverVector = numbers<double>(table(package_, "ToujouSpeedFeverTable"),
                                             expLvUpVector.size(), "line of " + mori.path());
}

void Pro::readSpecies()
{
    // The two master files lie crosswise: the cost file has a line for each species with its
    // prices side by side, while the score file has a line for each star level with a column for
    // each species.
    const TextTable cost = masterFile(textManager, PANDA_COST_FILE_NAME);
    const TextTable score = masterFile(textManager, PANDA_SCORE_FILE_NAME);
    const TextTable types = table(package_, "CharaTypeTable");
    const Rows pandaCostMasterTextTable = cost.rows(FILE_SEPARATOR);
    const Rows pandaScoreMasterTextTable = score.rows(FILE_SEPARATOR);
    const Rows names = types.rows(TABLE_SEPARATOR);
    // The first line sets the width that the loop below demands of the other cost lines.
    const std::size_t priceCount = pandaCostMasterTextTable.front().size();
    requireRows(types, names, pandaCostMasterTextTable.size(), "line of " + cost.path());
    // One cell of a cost line has no yield to match it: 7 price cells call for 6 lines of yields.
    requireRows(score, pandaScoreMasterTextTable, priceCount - 1, "star level of " + cost.path());
    for (const auto& yields : pandaScoreMasterTextTable)
        yields.requireCells(names.size());

    charaTypeVector.clear();
    for (const auto& row : names) {
        // Taken before the push_back, the current size is the index of the species being built: 0
        // for the first line, 1 for the second. The ID cell is not read; the position of the line
        // alone numbers the species.
        const int charaType = getCharaTypeNum();
        const auto& prices = pandaCostMasterTextTable[charaType];
        row.requireCells(CHARATYPE_INDEX_SETSUMEI2 + 1);
        prices.requireCells(priceCount);
        charaTypeVector.push_back({.name = row.text(CHARATYPE_INDEX_NAME),
                                   .setsumei1 = row.text(CHARATYPE_INDEX_SETSUMEI1),
                                   .setsumei2 = row.text(CHARATYPE_INDEX_SETSUMEI2),
                                   .charaIkuseiPointVector = prices.numbers()});
        // Turns the column of this species into its own vector, indexed by star level.
        for (const auto& yields : pandaScoreMasterTextTable)
            charaTypeVector.back().charaPointVector.push_back(yields.number(charaType));
    }
}

void Pro::readPaces()
{
    // One line more than TOUJOU_LV_NUM, which makes six, with indexes 0 to 5.
    toujouPointReduceVector = numbers<int>(table(package_, "ToujouPointReduceTable"),
                                           TOUJOU_LV_NUM + 1, "appearance level");
    // Its length is checked against charaTypeVector, which readSpecies must have filled.
    toujouPerVector =
        numbers<int>(table(package_, "ToujouPerTable"), charaTypeVector.size(), "species");
}

void Pro::readItems()
{
    const TextTable types = table(package_, "ItemTypeTable");
    const Rows rows = types.rows(TABLE_SEPARATOR);
    // Line n holds the release condition of item n, so both files must be edited in step.
    itemReleaseJoukenVector = numbers<int>(table(package_, "ItemReleaseJoukenTable"), rows.size(),
                                           "line of " + types.path());

    itemTypeArray.clear();
    for (const auto& row : rows) {
        row.requireCells(ITEMTYPE_INDEX_TOUJOU + 1);
        itemTypeArray.push_back({.id = row.text(ITEMTYPE_INDEX_ID),
                                 .name = row.text(ITEMTYPE_INDEX_NAME),
                                 .charaType = row.integer(ITEMTYPE_INDEX_CHARATYPE),
                                 .toujouPer = row.integer(ITEMTYPE_INDEX_TOUJOU)});
        // Species count from 0: with 30 of them, 29 passes and 30 is refused. Without this an item
        // could point past the end of charaTypeVector.
        if (itemTypeArray.back().charaType >= getCharaTypeNum())
            row.fail("there is no species " + row.text(ITEMTYPE_INDEX_CHARATYPE));
    }
}

void Pro::readActPatterns()
{
    const TextTable actTable = table(package_, "ActNameTable");
    const TextTable directionTable = table(package_, "ActDirectionNameTable");
    const Rows actNameVector = actTable.list();
    const Rows actDirectionNameVector = directionTable.list();
    // The codes of directions are positions in this list, so a missing or extra line would shift
    // or extend them.
    requireRows(directionTable, actDirectionNameVector, DIRECTION_NUM, "direction");

    charaActPatternVector.clear();
    // A pattern's number is its place among the .txt files in the order that list() gives them.
    for (const std::string& path : package_.list(ACT_PATTERN_FOLDER)) {
        if (!path.ends_with(".txt"))
            continue;
        const TextTable steps = tableAt(package_, path);
        // This reference holds just for the current file, since the next emplace_back may move the
        // vector's elements.
        ActPattern& pattern = charaActPatternVector.emplace_back();
        for (const auto& step : steps.rowsWithGaps(TABLE_SEPARATOR))
            pattern.emplace_back(toInt(step.signedNumber(0)), codeOf(actNameVector, step.text(1)),
                                 codeOf(actDirectionNameVector, step.text(2)));
    }
    // At least one pattern is required. The folder is reported because no single file can be
    // blamed.
    if (charaActPatternVector.empty())
        reportMissing(ACT_PATTERN_FOLDER);
}

void Pro::readTexts()
{
    const TextTable system = table(package_, "SystemTextTable");
    systemTextVector.clear();
    for (const auto& row : system.rows(TABLE_SEPARATOR)) {
        // A line without a text cell is passed over instead of failing the whole table.
        if (row.size() <= SYSTEMTEXT_INDEX_TEXT)
            continue;
        row.requireCells(SYSTEMTEXT_INDEX_TEXT + 1);
        systemTextVector.push_back(
            {row.text(SYSTEMTEXT_INDEX_ID), row.text(SYSTEMTEXT_INDEX_TEXT)});
    }
    // getSystemText looks in systemTextVector, so this check has to wait until the loop above has
    // filled it.
    for (const char* id : SYSTEM_TEXT_IDS) {
        if (getSystemText(id).empty())
            system.fail(std::string("has no text for ") + id);
    }

    const TextTable pages = table(package_, "TutoPageTable");
    if (pages.lines().size() < TUTO_PAGE_NUM_MIN)
        pages.fail("has fewer than " + std::to_string(TUTO_PAGE_NUM_MIN) + " pages");
    tutoPageVector = pages.lines();
    // A page is one line of the file, so '@' marks a break inside it: "a@b" becomes two lines with
    // CR between them.
    for (std::string& page : tutoPageVector)
        std::replace(page.begin(), page.end(), '@', '\r');
}

} // namespace lunvasso
