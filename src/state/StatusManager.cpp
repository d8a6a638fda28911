/*
 * Keeps the running game in state_ and mirrors each change into the data of the local store. _init
 * comes first and either loads the stored game or starts a new one. After that the setters go
 * through assign or assignElement, which update both copies and raise soSaveFlg; the next
 * play_loop flushes the store once, however many changes were made. play_loop also drives the game
 * clock, nowTime_, from which the waiting times are worked out.
 */
#include "state/StatusManager.h"

#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"
#include "state/Elements.h"
#include "state/Pro.h"
#include "state/SaveKeys.h"
#include "state/store/MyFileObject.h"
#include "state/store/SparseArray.h"

#include <ctime>
#include <stdexcept>

namespace lunvasso {

namespace {

constexpr double SECOND_MS = 1000;
/// A clock that steps back by no more than this is simply waited for.
constexpr double CLOCK_CORRECTION_MAX_MS = 60 * SECOND_MS;

// The manager built last, or null when that one is gone.
StatusManager* instance = nullptr;

// A missing element counts as 0, so a flag or count that was never written reads as unset.
int numberAt(const GameState::List& list, int index)
{
    return elementOr(list, index).value_or(0);
}

// The first match wins; -1 when the value is not in the list.
int indexOf(const GameState::List& list, int value)
{
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

// Returns a copy, because std::localtime reuses its own buffer on later calls. A time it cannot
// convert gives a zeroed date, with hour 0 and day 0.
std::tm localDate(double wallMs)
{
    const auto seconds = static_cast<std::time_t>(wallMs / SECOND_MS);
    const std::tm* date = std::localtime(&seconds);
    return date ? *date : std::tm{};
}

// Counts whole growth steps from the present number: 150 of 200 bamboos leave 50 steps of 10,000
// ms, or 500,000 ms. Time already spent on the current step is not deducted.
double timeToRegrow(int sasaNum)
{
    return static_cast<double>(Pro::SASA_NUM_MAX - sasaNum) * Pro::SASA_KAIFUKU_TIME_INTERVAL;
}

} // namespace

// Hands the store two keys: the one that marks a store holding a game, and the one whose value
// shows how far that game has come.
StatusManager::StatusManager(const Pro& masterData)
    : pro(masterData), clock_(machine().clock),
      so_data(MyFileObject::getLocal(
          SO_NAME,
          {.mark = saveKeys::INIT_FLG, .progress = saveKeys::nameOf(&GameState::totalCharaNum)}))
{
    instance = this;
}

StatusManager::~StatusManager()
{
    // If a newer manager has taken over meanwhile, destroying this one must not unregister it.
    if (instance == this)
        instance = nullptr;
}

// The reference is good only while the manager lives, so callers should not keep it beyond that.
StatusManager& StatusManager::getInstance()
{
    if (!instance)
        throw std::logic_error("There is no game state outside a running application");
    return *instance;
}

void StatusManager::_init()
{
    // The clock has to be read before loadData, which passes nowTime_ on to the reader of the
    // store.
    readWallClock();
    // Without a stored game a new one is written at once, so the next start finds it.
    if (!GameState::isIn(so_data.data)) {
        resetData();
        saveData();
        return;
    }

    loadData();
    if (tutoStat() == Pro::TUTO_STAT_INIT) {
        // The tutorial begins again in a new game, saved at once: whatever the old game left in the
        // store would otherwise come back into it.
        so_data.keepAside();
        resetData();
        saveData();
    } else {
        state_.writeTo(so_data.data); // Whatever was mended goes out with the next save.
    }
}

// Changes the copy in memory alone; the store still holds the old game until saveData or writeTo.
void StatusManager::resetData()
{
    readWallClock();
    state_ = GameState::newGame(pro, nowTime_);
}

// Replaces the whole state in memory and relies on nowTime_ having been read already.
void StatusManager::loadData()
{
    state_ = GameState::readFrom(so_data.data, pro, nowTime_);
}

// Writes all fields and flushes immediately, unlike the setters, which wait for play_loop.
// soSaveFlg is left as it was, so a change pending before this call still causes one more flush.
void StatusManager::saveData()
{
    state_.writeTo(so_data.data);
    so_data.flush();
}

void StatusManager::play_loop()
{
    // Runs before the early return below, so changes are flushed on frames without a clock reading
    // too.
    savePending();
    if (!cnt.tick()) {
        // Between two readings of the real clock the game time is estimated: at 50 frames a second
        // each frame adds 20 ms. The next reading replaces the estimate.
        nowTime_ += SECOND_MS / framesPerSecond;
        return;
    }
    readWallClock();
    // Needs the fresh reading, since an estimated time would not show that the clock was set back.
    restartWaitsFromTheFuture();
    sasaKaifukuTime_ = timeToRegrow(sasaNum());
    // With an interval of 60,000 ms and a fever 45,000 ms ago, 15,000 remain. The value goes below
    // 0 once the interval has passed.
    feverKaifukuTime_ = pro.FEVER_TIME_INTERVAL - (nowTime_ - lastFeverTime());
}

void StatusManager::savePending()
{
    // The exchange lowers the flag as it tests it, so one batch of changes is flushed once.
    if (std::exchange(soSaveFlg, false))
        so_data.flush();
}

// lastWallReading_ keeps the true reading while play_loop moves nowTime_ on by estimate; the hour
// and the date are taken from the former.
void StatusManager::readWallClock()
{
    nowTime_ = lastWallReading_ = clock_.wallMs();
}

/// After the device's clock was set back, no panda would come, no bamboo grow and no video be
/// offered until it had caught up again.
void StatusManager::restartWaitsFromTheFuture()
{
    for (const auto since : {&GameState::lastToujouTime, &GameState::lastSasaNumUpdateTime,
                             &GameState::lastGoldPandaTime, &GameState::lastAdMoviePlayTime}) {
        // A time stamp 90 seconds ahead is reset to now, so its wait starts afresh; one 30 seconds
        // ahead is left alone. assign also marks the mended stamp for saving.
        if (state_.*since - nowTime_ > CLOCK_CORRECTION_MAX_MS)
            assign(since, nowTime_);
    }
}

// Local time of the device, as of the last real clock reading; it does not read the clock itself.
int StatusManager::nowHour() const
{
    return localDate(lastWallReading_).tm_hour;
}

// The day of the month alone, so the same day in two different months gives equal values.
int StatusManager::nowDate() const
{
    return localDate(lastWallReading_).tm_mday;
}

// -1 until the tutorial has ended; afterwards 0 means that the bamboo is full.
double StatusManager::getSasaKaifukuTime() const
{
    return tutoStat() == Pro::TUTO_STAT_END ? timeToRegrow(sasaNum()) : -1;
}

// -1 until the tutorial has ended. Afterwards it is worked out from the current nowTime_, while
// feverKaifukuTime_ changes only on a real clock reading.
double StatusManager::getNextFeverTime() const
{
    return tutoStat() == Pro::TUTO_STAT_END ? lastFeverTime() + pro.FEVER_TIME_INTERVAL - nowTime_
                                            : -1;
}

// Changes a field and its stored counterpart together; writing state_ directly would leave the
// store behind. The field must be listed in saveKeys::ALL to have a key of its own.
template <class T>
void StatusManager::assign(T GameState::*field, T value)
{
    // The store has to get its copy first, because the next line moves the value away.
    so_data.data[saveKeys::nameOf(field)] = value;
    state_.*field = std::move(value);
    soSaveFlg = true;
}

// Updates one element in both copies. A negative index, such as the -1 of a failed search, is
// ignored.
void StatusManager::assignElement(GameState::List GameState::*list, int index, int value)
{
    if (index < 0)
        return;
    GameState::List& elements = state_.*list;
    // cmp_greater_equal compares the signed index with the unsigned size by value. Index 5 in a
    // list of 3 grows it to 6, and the gap is filled with default elements.
    if (std::cmp_greater_equal(index, elements.size()))
        elements.resize(static_cast<std::size_t>(index) + 1);
    elements[index] = value;

    Value& stored = so_data.data[saveKeys::nameOf(list)];
    const auto* old = stored.get<Value::Array>();
    // `old` points into `stored`, so the array is copied out, changed and then moved back. A
    // stored value that is not an array gives way to a new one.
    Value::Array array = old ? *old : Value::Array{};
    setElement(array, index, value);
    stored = std::move(array);
    soSaveFlg = true;
}

void StatusManager::setToujouPoint(int value)
{
    // Callers may add or subtract without checking the bounds: 3,740,000 plus 25,000 ends at
    // 3,750,000.
    assign(&GameState::toujouPoint,
           std::clamp(value, Pro::TOUJOU_POINT_MIN, Pro::TOUJOU_POINT_MAX));
}

void StatusManager::setLastToujouPointTime(double time)
{
    assign(&GameState::lastToujouPointTime, time);
}

void StatusManager::setLastToujouTime(double time)
{
    assign(&GameState::lastToujouTime, time);
}

void StatusManager::setGreenLv(int value)
{
    // std::clamp would need a lower bound no greater than the upper one, but greenLvMax() is -1
    // before Pro::_init. In this form the result is then simply -1.
    assign(&GameState::greenLv, std::min(std::max(value, 0), pro.greenLvMax()));
}

void StatusManager::setGreenPoint(double value)
{
    assign(&GameState::greenPoint, std::max(value, 0.0));
}

void StatusManager::setPresentCnt(int value)
{
    assign(&GameState::presentCnt, std::max(value, 0));
}

void StatusManager::setLastPresentNum(int value)
{
    assign(&GameState::lastPresentNum, std::max(value, 0));
}

void StatusManager::setSasaNum(int value)
{
    // The upper bound also keeps timeToRegrow from turning negative.
    assign(&GameState::sasaNum, std::clamp(value, 0, Pro::SASA_NUM_MAX));
}

void StatusManager::setLastSasaNumUpdateTime(double time)
{
    assign(&GameState::lastSasaNumUpdateTime, time);
}

void StatusManager::setLastFeverTime(double time)
{
    assign(&GameState::lastFeverTime, time);
}

// As long as this stays at TUTO_STAT_INIT, the next _init begins a new game instead of continuing
// this one.
void StatusManager::setTutoStat(int value)
{
    assign(&GameState::tutoStat, value);
}

void StatusManager::setEndKakuninFlg(bool on)
{
    assign(&GameState::endKakuninFlg, on);
}

void StatusManager::setGameClearFlg(bool on)
{
    assign(&GameState::gameClearFlg, on);
}

void StatusManager::setAnkePopCheckFlg(bool on)
{
    assign(&GameState::ankePopCheckFlg, on);
}

void StatusManager::setReviewFlg(bool on)
{
    assign(&GameState::reviewFlg, on);
}

void StatusManager::setReviewPopCnt(int value)
{
    assign(&GameState::reviewPopCnt, value);
}

void StatusManager::setLastGoldPandaTime(double time)
{
    assign(&GameState::lastGoldPandaTime, time);
}

void StatusManager::setReleaseGoldPandaFlg(bool on)
{
    assign(&GameState::releaseGoldPandaFlg, on);
}

void StatusManager::setGoldPandaStockFlg(bool on)
{
    assign(&GameState::goldPandaStockFlg, on);
}

void StatusManager::setLastAdMoviePlayTime(double time)
{
    assign(&GameState::lastAdMoviePlayTime, time);
}

void StatusManager::setMoney(double value)
{
    // Spending more than there is leaves 0 and reports nothing, so a caller must compare the price
    // with the money first.
    assign(&GameState::money, std::max(value, 0.0));
}

void StatusManager::setTotalCharaNum(int value)
{
    assign(&GameState::totalCharaNum, std::max(value, 0));
}

void StatusManager::setIdCnt(int value)
{
    assign(&GameState::idCnt, value);
}

bool StatusManager::isCharaReleased(int charaType) const
{
    return numberAt(state_.charaReleaseFlgArray, charaType) > 0;
}

void StatusManager::saveCharaReleased(int charaType)
{
    assignElement(&GameState::charaReleaseFlgArray, charaType, 1);
}

bool StatusManager::isCharaZukanRegistered(int charaType) const
{
    return numberAt(state_.charaZukanRegisterFlgArray, charaType) > 0;
}

// Registers a species and, once GOLDPANDA_START_CHARATYPE_NUM of them are registered, opens the
// gold panda.
void StatusManager::saveCharaZukanRegister(int charaType)
{
    assignElement(&GameState::charaZukanRegisterFlgArray, charaType, 1);
    // The release happens once; without this return each later registration would set the gold
    // panda's time back to 0.
    if (releaseGoldPandaFlg())
        return;
    // Counted after the flag above is set, so the new species is included. Registering one species
    // twice does not raise the count, as its flag is already 1.
    const auto& flags = state_.charaZukanRegisterFlgArray;
    const auto registered =
        std::count_if(flags.begin(), flags.end(), [](auto flag) { return flag > 0; });
    if (registered >= Pro::GOLDPANDA_START_CHARATYPE_NUM) {
        setReleaseGoldPandaFlg(true);
        // Time 0 lies so far back that a wait counted from it is already over.
        setLastGoldPandaTime(0);
    }
}

int StatusManager::getCharaLv(int charaType) const
{
    return numberAt(state_.charaTypeLvArray, charaType);
}

void StatusManager::saveCharaLv(int charaType, int starLv)
{
    assignElement(&GameState::charaTypeLvArray, charaType, starLv);
}

int StatusManager::getCharaTotalNum(int charaType) const
{
    return numberAt(state_.charaTypeTotalNumArray, charaType);
}

void StatusManager::saveCharaTotalNum(int charaType, int count)
{
    assignElement(&GameState::charaTypeTotalNumArray, charaType, count);
}

StatusManager::YokokuStat StatusManager::getYokokuStat(int charaType) const
{
    // A species without an entry gets the state whose value is 0.
    return static_cast<YokokuStat>(numberAt(state_.yokokuNewCharaStatArray, charaType));
}

bool StatusManager::saveYokokuStat(int charaType, YokokuStat stat)
{
    assignElement(&GameState::yokokuNewCharaStatArray, charaType, stat);
    return true;
}

// The lowest species number with an announcement set, or -1 when there is none.
int StatusManager::getYokokuCharaNo() const
{
    return indexOf(state_.yokokuNewCharaStatArray, YOKOKU_NEW_CHARA_STAT_SET);
}

bool StatusManager::isItemReleased(int itemNo) const
{
    return numberAt(state_.itemReleaseFlgArray, itemNo) > 0;
}

bool StatusManager::saveItemReleased(int itemNo)
{
    assignElement(&GameState::itemReleaseFlgArray, itemNo, 1);
    return true;
}

bool StatusManager::isItemGet(int itemNo) const
{
    return numberAt(state_.itemGetFlgArray, itemNo) > 0;
}

bool StatusManager::saveItemGet(int itemNo)
{
    assignElement(&GameState::itemGetFlgArray, itemNo, 1);
    return true;
}

bool StatusManager::isItemPut(int itemNo) const
{
    return indexOf(state_.putItemNoArray, itemNo) >= 0;
}

// Counts the slots in use: five slots with three at PUT_ITEM_NONE give 2.
int StatusManager::getPutItemNum() const
{
    const auto& slots = state_.putItemNoArray;
    return static_cast<int>(std::ssize(slots) -
                            std::count(slots.begin(), slots.end(), PUT_ITEM_NONE));
}

// A slot outside the list reads as empty.
int StatusManager::getPutItemNo(int slot) const
{
    return elementOr(state_.putItemNoArray, slot).value_or(PUT_ITEM_NONE);
}

// Takes the first empty slot and returns false when none is free. It does not look for the item in
// other slots, so putting it twice fills two of them.
bool StatusManager::setAndSaveItemPut(int itemNo)
{
    return replaceInFirstSlot(PUT_ITEM_NONE, itemNo);
}

// Empties the first slot that holds the item; the other slots keep their places. False means that
// it was not put.
bool StatusManager::removeAndSaveItemPut(int itemNo)
{
    return replaceInFirstSlot(itemNo, PUT_ITEM_NONE);
}

// Putting and removing are the same step with the roles of the item and PUT_ITEM_NONE exchanged.
bool StatusManager::replaceInFirstSlot(int oldItemNo, int newItemNo)
{
    const int slot = indexOf(state_.putItemNoArray, oldItemNo);
    if (slot < 0)
        return false;
    assignElement(&GameState::putItemNoArray, slot, newItemNo);
    return true;
}

// -1 stands for an index outside the list, here and in the next three getters.
int StatusManager::getCharaDataID(int index) const
{
    return elementOr(state_.charaDataIDVector, index, -1);
}

int StatusManager::getCharaDataCharaType(int index) const
{
    return elementOr(state_.charaDataCharaTypeVector, index, -1);
}

int StatusManager::getCharaDataStat(int index) const
{
    return elementOr(state_.charaDataStatVector, index, -1);
}

int StatusManager::getCharaDataMarkarNo(int index) const
{
    return elementOr(state_.charaDataMarkarNoVector, index, -1);
}

bool StatusManager::getCharaDataTouchFlg(int index) const
{
    return elementOr(state_.charaDataTouchFlgVector, index, false);
}

// The charaData lists are replaced whole and one at a time. When an entry is added or removed, all
// five have to be saved for an index to keep meaning the same entry in each.
bool StatusManager::saveCharaDataIDAll(Value::IntList list)
{
    assign(&GameState::charaDataIDVector, std::move(list));
    return true;
}

bool StatusManager::saveCharaDataCharaTypeAll(Value::IntList list)
{
    assign(&GameState::charaDataCharaTypeVector, std::move(list));
    return true;
}

bool StatusManager::saveCharaDataStatAll(Value::IntList list)
{
    assign(&GameState::charaDataStatVector, std::move(list));
    return true;
}

bool StatusManager::saveCharaDataMarkarNoAll(Value::IntList list)
{
    assign(&GameState::charaDataMarkarNoVector, std::move(list));
    return true;
}

bool StatusManager::saveCharaDataTouchFlgAll(Value::BoolList list)
{
    assign(&GameState::charaDataTouchFlgVector, std::move(list));
    return true;
}

} // namespace lunvasso
