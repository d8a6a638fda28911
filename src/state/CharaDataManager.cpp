/*
 * Keeps the list of pandas on the field, chooses ids and species for new ones, and copies the list
 * into the game state. Registering, updating and deleting end in noteChange, which refreshes the
 * two cached counts and then saves, so a new way of changing the list has to end there too. The
 * species draws work on lists that _reload builds from the release and register flags, and see a
 * changed flag only after the next reload. _init fills both the field and the species lists, while
 * play_loop rebuilds only the latter.
 */
#include "state/CharaDataManager.h"

#include "runtime/Runtime.h"
#include "runtime/machine/Console.h"
#include "runtime/machine/RandomSource.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

#include <span>
#include <stdexcept>

namespace lunvasso {

namespace {

constexpr int PLAIN_PANDA = 0;
constexpr int PERCENT = 100;

CharaDataManager* instance = nullptr;

auto withId(auto& records, int id)
{
    return std::find_if(records.begin(), records.end(),
                        [id](const CharaData& chara) { return chara.id() == id; });
}

} // namespace

CharaDataManager::CharaDataManager(const Pro& masterData, StatusManager& status)
    : pro(masterData), stm(status), random_(machine().random)
{
    // The manager built last is the one that getInstance returns.
    instance = this;
}

CharaDataManager::~CharaDataManager()
{
    // An older manager that is destroyed late must not clear the pointer to a newer one.
    if (instance == this)
        instance = nullptr;
}

CharaDataManager& CharaDataManager::getInstance()
{
    if (!instance)
        throw std::logic_error("There is no character list outside a running application");
    return *instance;
}

void CharaDataManager::_init()
{
    charaDataVector.clear();
    // The first -1 as id or stat ends the saved list.
    for (int index = 0; stm.getCharaDataID(index) != -1 && stm.getCharaDataStat(index) != -1;
         ++index)
        charaDataVector.emplace_back(stm.getCharaDataID(index), stm.getCharaDataCharaType(index),
                                     static_cast<CharaStat>(stm.getCharaDataStat(index)),
                                     stm.getCharaDataMarkarNo(index),
                                     stm.getCharaDataTouchFlg(index));
    // Only the counts are refreshed here; noteChange would also write back what has just been
    // read.
    recount();
    _reload();
}

void CharaDataManager::play_loop()
{
    if (releaseCheckCnt.tick())
        _reload();
}

void CharaDataManager::_reload()
{
    releaseCharaNoArray.clear();
    charaRegisteredArray.clear();
    charaUnRegisteredArray.clear();
    for (int charaType = PLAIN_PANDA + 1; charaType < pro.getCharaTypeNum(); ++charaType) {
        if (!stm.isCharaReleased(charaType))
            continue;
        releaseCharaNoArray.push_back(charaType);
        if (stm.isCharaZukanRegistered(charaType))
            charaRegisteredArray.push_back(charaType);
        else
            charaUnRegisteredArray.push_back(charaType);
    }
    // The number of released species, without the plain panda, picks the percentage that
    // drawNormal uses.
    normalToujouPer = toInt(pro.getToujouPer(static_cast<int>(releaseCharaNoArray.size())));
}

int CharaDataManager::getID()
{
    const int id = stm.idCnt();
    // ID_MAX itself is still handed out: after 9999 the stored counter is 0.
    stm.setIdCnt(id < ID_MAX ? id + 1 : ID_MIN);
    return id;
}

int CharaDataManager::getCharaType(bool goldMode, bool feverMode) const
{
    // The order is the priority. An unmet species wins even in gold mode, gold mode passes over
    // the placed items, and in fever mode the items attract nothing.
    if (const auto newcomer = drawUnregistered())
        return *newcomer;
    if (goldMode)
        return mostValuable();
    if (const auto attracted = feverMode ? std::nullopt : drawAttracted())
        return *attracted;
    return drawNormal();
}

/// A species that the player has paid for and not yet met comes first, but only one of it.
std::optional<int> CharaDataManager::drawUnregistered() const
{
    if (charaUnRegisteredArray.empty())
        return {};
    // One species is drawn before the field is searched. If it is already there, in whatever stat,
    // this rule gives way without trying the other unmet species.
    const int charaType = drawFrom(charaUnRegisteredArray);
    for (const CharaData& chara : charaDataVector) {
        if (chara.charaType() == charaType)
            return {};
    }
    return charaType;
}

int CharaDataManager::mostValuable() const
{
    int best = PLAIN_PANDA;
    double bestYield = 0;
    for (int charaType = 0; charaType < pro.getCharaTypeNum(); ++charaType) {
        const double yield = pro.getCharaPoint(charaType, stm.getCharaLv(charaType));
        // The strict comparison leaves the lower number in place when yields are equal, and the
        // plain panda when no released species yields more than 0.
        if (stm.isCharaReleased(charaType) && yield > bestYield) {
            best = charaType;
            bestYield = yield;
        }
    }
    return best;
}

std::optional<int> CharaDataManager::drawAttracted() const
{
    if (stm.getPutItemNum() == 0)
        return {};
    int draw = random_.between(1, PERCENT);
    for (int slot = 0; slot < pro.getItemPutableNum(pro.greenLvMax()); ++slot) {
        const int itemNo = stm.getPutItemNo(slot);
        if (itemNo == StatusManager::PUT_ITEM_NONE)
            continue;
        // Each placed item takes its share off the draw, in slot order. With shares of 30 and 20,
        // draws of 1 to 30 go to the first item, 31 to 50 to the second (45 falls to 15, then to
        // -5), and the rest attract nothing.
        draw -= pro.getItemCharaToujouPer2(itemNo);
        if (draw <= 0)
            return pro.getItemCharaTypeNo2(itemNo);
    }
    return {};
}

int CharaDataManager::drawNormal() const
{
    // With a percentage of 70, draws of 1 to 70 give the plain panda and the other 30 a released
    // species. The test for an empty list keeps drawFrom from being called with nothing to draw.
    if (random_.between(1, PERCENT) <= normalToujouPer || releaseCharaNoArray.empty())
        return PLAIN_PANDA;
    return drawFrom(releaseCharaNoArray);
}

int CharaDataManager::drawFrom(const std::vector<int>& charaTypes) const
{
    // The list must not be empty, which the callers check first.
    return charaTypes.at(random_.between(0, static_cast<int>(charaTypes.size()) - 1));
}

bool CharaDataManager::registerCharaData(int id, int charaType, CharaStat stat, int markarNo,
                                         bool touchFlg)
{
    if (find(id))
        return false;
    charaDataVector.emplace_back(id, charaType, stat, markarNo, touchFlg);
    return noteChange();
}

bool CharaDataManager::updateCharaData(int id, CharaStat stat, int markarNo, bool touchFlg)
{
    const auto chara = withId(charaDataVector, id);
    if (chara == charaDataVector.end())
        return false;
    // The marker is replaced even when the caller leaves it out, and then becomes NO_MARKAR; the
    // touch flag can only be switched on.
    chara->_update(stat, markarNo, touchFlg);
    return noteChange();
}

bool CharaDataManager::deleteCharaData(int id)
{
    const auto chara = withId(charaDataVector, id);
    if (chara == charaDataVector.end())
        return false;
    // Erasing keeps the others in order, but a pointer obtained from find no longer holds
    // afterwards.
    charaDataVector.erase(chara);
    return noteChange();
}

bool CharaDataManager::noteChange()
{
    recount();
    return saveCharaData();
}

void CharaDataManager::recount()
{
    _lastCharaNum = countOf(CHARA_STAT_A) + countOf(CHARA_STAT_TOUJOU);
    _lastCharaNum2 = countOf(CHARA_STAT_B);
}

bool CharaDataManager::saveCharaData()
{
    if (charaDataVector.size() > CHARA_DATA_MAX)
        machine().console.log("There are more pandas on the field than a save takes");

    GameState saved;
    const auto count = std::min<std::size_t>(charaDataVector.size(), CHARA_DATA_MAX);
    // The loop works on copies, so the changes made for the save do not reach the live list.
    // Records past the limit are left out even if some before them are not saved.
    for (CharaData chara : std::span(charaDataVector).first(count)) {
        // A panda that is still appearing is saved as already in its tree, at the same marker and
        // with its touch flag kept.
        if (chara.stat() == CHARA_STAT_TOUJOU)
            chara._update(CHARA_STAT_A, chara.markarNo());
        if (chara.stat() == CHARA_STAT_A || chara.stat() == CHARA_STAT_B)
            saved.addChara(chara);
    }
    // The five lists belong together by position, so they have to be replaced together.
    stm.saveCharaDataIDAll(std::move(saved.charaDataIDVector));
    stm.saveCharaDataCharaTypeAll(std::move(saved.charaDataCharaTypeVector));
    stm.saveCharaDataMarkarNoAll(std::move(saved.charaDataMarkarNoVector));
    stm.saveCharaDataStatAll(std::move(saved.charaDataStatVector));
    stm.saveCharaDataTouchFlgAll(std::move(saved.charaDataTouchFlgVector));
    return true;
}

std::vector<int> CharaDataManager::getIDVectorStat(CharaStat stat) const
{
    std::vector<int> ids;
    for (const CharaData& chara : charaDataVector) {
        if (chara.stat() == stat)
            ids.push_back(chara.id());
    }
    return ids;
}

int CharaDataManager::getMarkarNoID(int id) const
{
    const CharaData* chara = find(id);
    return chara ? chara->markarNo() : CharaData::NO_MARKAR;
}

int CharaDataManager::getCharaTypeID(int id) const
{
    const CharaData* chara = find(id);
    return chara ? chara->charaType() : -1;
}

bool CharaDataManager::isTouchChara(int id) const
{
    const CharaData* chara = find(id);
    return chara && chara->touchFlg();
}

const CharaData* CharaDataManager::find(int id) const
{
    const auto chara = withId(charaDataVector, id);
    return chara == charaDataVector.end() ? nullptr : &*chara;
}

int CharaDataManager::countOf(CharaStat stat) const
{
    return static_cast<int>(
        std::count_if(charaDataVector.begin(), charaDataVector.end(),
                      [stat](const CharaData& chara) { return chara.stat() == stat; }));
}

} // namespace lunvasso
