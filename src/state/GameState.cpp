/*
 * Turns a game into store data and back, and expects that stored data may be damaged. Loading
 * starts from a new game and replaces its fields group by group with values that have been clamped
 * or checked against limits, many of them from Pro. The groups share that one game, so later
 * checks rely on what earlier groups have taken. Writing goes over the table of save keys and sets
 * the flag by which isIn recognises a game.
 */
#include "state/GameState.h"

#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/SaveKeys.h"
#include "state/StatusManager.h"
#include "state/store/SparseArray.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace lunvasso {

static_assert(GameState::START_SASA == Pro::SASA_NUM_MAX);

namespace {

using List = GameState::List;

/// Beyond any game, and far enough from the end of an int to go on counting.
constexpr int COUNT_MAX = 1'000'000'000;
/// 2^53, the last amount at which one coin still counts.
constexpr double MONEY_MAX = 9'007'199'254'740'992;
/// A clock that was set back leaves times in the future. Further ahead than a year, the rule that
/// waits for one would wait for good.
constexpr double TIME_LEAD_MAX_MS = 366 * 24 * 3600e3;

/// An element of a list of any kind; unset unless it is a number or a truth value.
std::optional<int> integerAt(const Value& list, int index)
{
    // A list may be stored in any of three forms. In the general array a NaN, a text or a missing
    // element counts as unset; the two typed lists hold a value at each position. The index must
    // not be negative, as only the upper end is checked.
    if (const auto* array = list.get<Value::Array>()) {
        const Value& element = elementOf(*array, index);
        const auto* number = element.get<double>();
        if ((number && !std::isnan(*number)) || element.get<bool>())
            return element.toInt();
    }
    if (const auto* numbers = list.get<Value::IntList>(); numbers && index < std::ssize(*numbers))
        return (*numbers)[index];
    if (const auto* flags = list.get<Value::BoolList>(); flags && index < std::ssize(*flags))
        return (*flags)[index] ? 1 : 0;
    return {};
}

template <class T>
Value storedForm(const T& value)
{
    return value;
}

// Chosen over the template for this list type. Unset elements are skipped and not written as 0, so
// that unset and 0 stay different in the store.
Value storedForm(const List& list)
{
    Value::Array array;
    for (int index = 0; index < std::ssize(list); ++index) {
        if (const auto element = list[index])
            setElement(array, index, *element);
    }
    return array;
}

/// Takes what is possible from a store's data into a new game.
class Loader {
public:
    // The new game supplies the value of each field that the steps below leave alone, and the
    // number of item slots.
    Loader(const Value::Object& data, const Pro& pro, double now)
        : data_(data), pro_(pro), now_(now), game_(GameState::newGame(pro, now))
    {
    }

    GameState load()
    {
        // The counts come first because isPossible limits the markers by greenLv, which has to be
        // loaded and clamped by then.
        takeCounts();
        takeReals();
        takeFlags();
        takeSpecies();
        takeItems();
        takeCharas();
        return game_;
    }

private:
    template <class T>
    const Value& stored(T GameState::*field) const
    {
        return valueOf(data_, saveKeys::nameOf(field));
    }

    void takeCount(int GameState::*field, int most)
    {
        game_.*field = std::clamp(stored(field).toInt(), 0, most);
    }

    void takeCounts()
    {
        takeCount(&GameState::toujouPoint, Pro::TOUJOU_POINT_MAX);
        takeCount(&GameState::greenLv, pro_.greenLvMax());
        takeCount(&GameState::sasaNum, Pro::SASA_NUM_MAX);
        takeCount(&GameState::idCnt, CharaDataManager::ID_MAX);
        for (const auto field : {&GameState::presentCnt, &GameState::lastPresentNum,
                                 &GameState::reviewPopCnt, &GameState::totalCharaNum})
            takeCount(field, COUNT_MAX);
    }

    void takeReals()
    {
        for (const auto field : {&GameState::money, &GameState::greenPoint}) {
            const auto* amount = stored(field).get<double>();
            // An infinite, NaN or negative amount leaves the new game's money in place, while one
            // that is merely too large is cut to the maximum.
            if (amount && std::isfinite(*amount) && *amount >= 0)
                game_.*field = std::min(*amount, MONEY_MAX);
        }
        for (const auto field : {&GameState::lastToujouPointTime, &GameState::lastToujouTime,
                                 &GameState::lastSasaNumUpdateTime, &GameState::lastFeverTime,
                                 &GameState::lastGoldPandaTime, &GameState::lastAdMoviePlayTime}) {
            const auto* time = stored(field).get<double>();
            // A NaN fails both comparisons, so it needs no test of its own. A refused time keeps
            // the new game's value, which for most of these fields is the present.
            if (time && *time >= 0 && *time <= now_ + TIME_LEAD_MAX_MS)
                game_.*field = *time;
        }
    }

    void takeFlags()
    {
        for (const auto field : {&GameState::endKakuninFlg, &GameState::gameClearFlg,
                                 &GameState::ankePopCheckFlg, &GameState::reviewFlg,
                                 &GameState::releaseGoldPandaFlg, &GameState::goldPandaStockFlg})
            game_.*field = truthOf(stored(field));

        // A running tutorial throws the whole game away, so a damaged value must not pass for one.
        const Value& tutorial = stored(&GameState::tutoStat);
        // Only a missing value or exactly the initial one counts as running; anything else becomes
        // the finished state.
        const bool running = tutorial.isUndefined() || tutorial == Value(Pro::TUTO_STAT_INIT);
        game_.tutoStat = running ? Pro::TUTO_STAT_INIT : Pro::TUTO_STAT_END;
    }

    void takeList(List GameState::*field, int length, int most)
    {
        List list(length);
        for (int index = 0; index < length; ++index) {
            // A number out of range is clamped and not dropped: with a most of 1, a stored 5
            // becomes 1 and -3 becomes 0. An unset element stays unset.
            if (const auto element = integerAt(stored(field), index))
                list[index] = std::clamp(*element, 0, most);
        }
        // Unset elements at the end carry nothing, and with them two lists of equal content would
        // compare as different. Of 1, unset, 1, unset, unset the first three remain.
        while (!list.empty() && !list.back())
            list.pop_back();
        game_.*field = std::move(list);
    }

    void takeSpecies()
    {
        const int count = pro_.getCharaTypeNum();
        takeList(&GameState::charaReleaseFlgArray, count, 1);
        takeList(&GameState::charaZukanRegisterFlgArray, count, 1);
        takeList(&GameState::yokokuNewCharaStatArray, count,
                 StatusManager::YOKOKU_NEW_CHARA_STAT_END);
        // The highest level of species 0 is the limit for all species here.
        takeList(&GameState::charaTypeLvArray, count, pro_.getCharaIkuseiMax(0));
        takeList(&GameState::charaTypeTotalNumArray, count, COUNT_MAX);

        // The plain panda is always released.
        List& released = game_.charaReleaseFlgArray;
        // The list is empty when no flag was stored, and then has no front to assign to.
        if (released.empty())
            released.emplace_back();
        released.front() = 1;
    }

    void takeItems()
    {
        const int count = pro_.getItemTypeNum();
        takeList(&GameState::itemReleaseFlgArray, count, 1);
        takeList(&GameState::itemGetFlgArray, count, 1);

        // The menu does not list item 0, so nobody could take it out of a slot again.
        std::set<int> placed;
        for (int slot = 0; slot < std::ssize(game_.putItemNoArray); ++slot) {
            const int itemNo = integerAt(stored(&GameState::putItemNoArray), slot).value_or(0);
            // An item can stand in one slot only, and the first slot that names it keeps it.
            // Stored numbers 3, 3, 5 give 3, PUT_ITEM_NONE, 5, provided that both items exist.
            // Refused slots are not closed up.
            if (itemNo > 0 && itemNo < count && placed.insert(itemNo).second)
                game_.putItemNoArray[slot] = itemNo;
        }
    }

    void takeCharas()
    {
        for (int index = 0; index < CharaDataManager::CHARA_DATA_MAX; ++index) {
            const auto number = [&](auto field) { return integerAt(stored(field), index); };
            const auto id = number(&GameState::charaDataIDVector);
            const auto stat = number(&GameState::charaDataStatVector);
            // An explicit -1 ends the list, but an unset element does not equal -1. A gap
            // therefore costs only the panda at its position, which isPossible refuses because its
            // id or stat becomes -1 below.
            if (id == -1 || stat == -1)
                return;
            // A panda on the ground has no marker, whatever the store says, so it cannot occupy
            // one that a panda in a tree needs.
            const bool onGround = stat == static_cast<int>(CharaStat::CHARA_STAT_B);
            const CharaData chara(
                id.value_or(-1), number(&GameState::charaDataCharaTypeVector).value_or(-1),
                static_cast<CharaStat>(stat.value_or(-1)),
                onGround
                    ? CharaData::NO_MARKAR
                    : number(&GameState::charaDataMarkarNoVector).value_or(CharaData::NO_MARKAR),
                number(&GameState::charaDataTouchFlgVector).value_or(0) != 0);
            if (isPossible(chara))
                game_.addChara(chara);
        }
    }

    bool isPossible(const CharaData& chara) const
    {
        // Free means in range and not used by a panda accepted earlier, so of two records with the
        // same id or marker the first one stays. NO_MARKAR entries of ground pandas block nothing,
        // since -1 is outside the range.
        const auto isFree = [](const Value::IntList& taken, int number, int count) {
            return number >= 0 && number < count &&
                   std::count(taken.begin(), taken.end(), number) == 0;
        };
        if (!isFree(game_.charaDataIDVector, chara.id(), CharaDataManager::ID_MAX + 1) ||
            chara.charaType() < 0 || chara.charaType() >= pro_.getCharaTypeNum())
            return false;
        if (chara.stat() == CharaStat::CHARA_STAT_A)
            return isFree(game_.charaDataMarkarNoVector, chara.markarNo(),
                          pro_.getToujouNumMax(game_.greenLv));
        // Only pandas in a tree or on the ground come back; any other stat, known or not, is
        // refused.
        return chara.stat() == CharaStat::CHARA_STAT_B;
    }

    const Value::Object& data_;
    const Pro& pro_;
    double now_;
    GameState game_;
};

} // namespace

GameState GameState::newGame(const Pro& pro, double now)
{
    GameState game;
    // These four times start at the present, so that a new game does not count the time since the
    // epoch as elapsed.
    game.lastToujouPointTime = game.lastToujouTime = now;
    game.lastSasaNumUpdateTime = game.lastFeverTime = now;
    // There is a slot for each one that the highest level allows, whatever the present level. The
    // loader goes by this length and does not extend it.
    game.putItemNoArray.assign(pro.getItemPutableNum(pro.greenLvMax()), PUT_ITEM_NONE);
    return game;
}

bool GameState::isIn(const Value::Object& data)
{
    return truthOf(valueOf(data, saveKeys::INIT_FLG));
}

GameState GameState::readFrom(const Value::Object& data, const Pro& pro, double now)
{
    return Loader(data, pro, now).load();
}

void GameState::writeTo(Value::Object& data) const
{
    // Unknown keys in the data are not touched, as only the names in the table are assigned.
    saveKeys::forEach([&](const auto& key) { data[key.name] = storedForm(this->*key.field); });
    data[saveKeys::INIT_FLG] = true;
}

void GameState::addChara(const CharaData& chara)
{
    // The five lists must grow together, since a panda is found by the same position in each.
    charaDataIDVector.push_back(chara.id());
    charaDataCharaTypeVector.push_back(chara.charaType());
    charaDataStatVector.push_back(static_cast<int>(chara.stat()));
    charaDataMarkarNoVector.push_back(chara.markarNo());
    charaDataTouchFlgVector.push_back(chara.touchFlg());
}

} // namespace lunvasso
