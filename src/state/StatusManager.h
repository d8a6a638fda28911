#pragma once

#include "shell/util/FrameCounter.h"
#include "state/GameState.h"

#include <limits>

namespace lunvasso {

class Clock;
class MyFileObject;

/// The game in play, and the clock that all its time rules read. Every change is written through to
/// the durable store, and reaches the device with all others of its frame at the next play_loop.
/// Times are milliseconds since the epoch.
class StatusManager {
public:
    enum YokokuStat : int {
        YOKOKU_NEW_CHARA_STAT_NONE = 0,
        YOKOKU_NEW_CHARA_STAT_SET = 1,
        YOKOKU_NEW_CHARA_STAT_END = 2
    };

    static constexpr const char* SO_NAME = "kelmo_data";
    static constexpr int PUT_ITEM_NONE = GameState::PUT_ITEM_NONE;

    /// Opens the store, so a StoreRegistry must exist, and outlive it.
    explicit StatusManager(const Pro& masterData);
    ~StatusManager();
    StatusManager(const StatusManager&) = delete;
    StatusManager& operator=(const StatusManager&) = delete;

    /// That of the running application.
    static StatusManager& getInstance();

    /// Loads the saved game, or begins a new one if there is none or its tutorial never ended.
    void _init();
    /// Once a frame, also before _init: saves what is pending and moves the clock on.
    void play_loop();
    /// Writes the store now if anything has changed: for a suspend, an exit and the Back key.
    void savePending();

    // The clock. It counts frames, and is set from the wall clock on every 23rd.

    double nowTime() const { return nowTime_; }
    int nowHour() const;
    int nowDate() const;
    /// How long the missing bamboo takes to grow back, as of the clock's last setting; not a number
    /// before the first.
    double sasaKaifukuTime() const { return sasaKaifukuTime_; }
    /// The same for the next fever.
    double feverKaifukuTime() const { return feverKaifukuTime_; }
    // The same two as of now; -1 during the tutorial.
    double getSasaKaifukuTime() const;
    double getNextFeverTime() const;

    // Single values. The setters keep coins, counts and levels within their bounds.

    int toujouPoint() const { return state_.toujouPoint; }
    double lastToujouPointTime() const { return state_.lastToujouPointTime; }
    double lastToujouTime() const { return state_.lastToujouTime; }
    int greenLv() const { return state_.greenLv; }
    double greenPoint() const { return state_.greenPoint; }
    int presentCnt() const { return state_.presentCnt; }
    int lastPresentNum() const { return state_.lastPresentNum; }
    int sasaNum() const { return state_.sasaNum; }
    double lastSasaNumUpdateTime() const { return state_.lastSasaNumUpdateTime; }
    double lastFeverTime() const { return state_.lastFeverTime; }
    int tutoStat() const { return state_.tutoStat; }
    bool endKakuninFlg() const { return state_.endKakuninFlg; }
    bool gameClearFlg() const { return state_.gameClearFlg; }
    bool ankePopCheckFlg() const { return state_.ankePopCheckFlg; }
    bool reviewFlg() const { return state_.reviewFlg; }
    int reviewPopCnt() const { return state_.reviewPopCnt; }
    double lastGoldPandaTime() const { return state_.lastGoldPandaTime; }
    bool releaseGoldPandaFlg() const { return state_.releaseGoldPandaFlg; }
    bool goldPandaStockFlg() const { return state_.goldPandaStockFlg; }
    double lastAdMoviePlayTime() const { return state_.lastAdMoviePlayTime; }
    double money() const { return state_.money; }
    int totalCharaNum() const { return state_.totalCharaNum; }
    int idCnt() const { return state_.idCnt; }

    void setToujouPoint(int value);
    void setLastToujouPointTime(double time);
    void setLastToujouTime(double time);
    void setGreenLv(int value);
    void setGreenPoint(double value);
    void setPresentCnt(int value);
    void setLastPresentNum(int value);
    void setSasaNum(int value);
    void setLastSasaNumUpdateTime(double time);
    void setLastFeverTime(double time);
    void setTutoStat(int value);
    void setEndKakuninFlg(bool on);
    void setGameClearFlg(bool on);
    void setAnkePopCheckFlg(bool on);
    void setReviewFlg(bool on);
    void setReviewPopCnt(int value);
    void setLastGoldPandaTime(double time);
    void setReleaseGoldPandaFlg(bool on);
    void setGoldPandaStockFlg(bool on);
    void setLastAdMoviePlayTime(double time);
    void setMoney(double value);
    void setTotalCharaNum(int value);
    void setIdCnt(int value);

    // By species.

    bool isCharaReleased(int charaType) const;
    void saveCharaReleased(int charaType);
    bool isCharaZukanRegistered(int charaType) const;
    /// The third species in the encyclopedia releases the golden panda.
    void saveCharaZukanRegister(int charaType);
    int getCharaLv(int charaType) const;
    void saveCharaLv(int charaType, int starLv);
    int getCharaTotalNum(int charaType) const;
    void saveCharaTotalNum(int charaType, int count);
    YokokuStat getYokokuStat(int charaType) const;
    bool saveYokokuStat(int charaType, YokokuStat stat);
    /// The first species that waits to be announced; -1 when none does.
    int getYokokuCharaNo() const;

    // By item.

    bool isItemReleased(int itemNo) const;
    bool saveItemReleased(int itemNo);
    bool isItemGet(int itemNo) const;
    bool saveItemGet(int itemNo);

    // The slots in which items stand in the forest.

    bool isItemPut(int itemNo) const;
    int getPutItemNum() const;
    int getPutItemNo(int slot) const;
    /// Takes the first empty slot, whatever the green level allows; false when there is none.
    bool setAndSaveItemPut(int itemNo);
    bool removeAndSaveItemPut(int itemNo);

    // The saved pandas, for CharaDataManager. Beyond a list's end: -1 and false.

    int getCharaDataID(int index) const;
    int getCharaDataCharaType(int index) const;
    int getCharaDataStat(int index) const;
    int getCharaDataMarkarNo(int index) const;
    bool getCharaDataTouchFlg(int index) const;
    bool saveCharaDataIDAll(Value::IntList list);
    bool saveCharaDataCharaTypeAll(Value::IntList list);
    bool saveCharaDataStatAll(Value::IntList list);
    bool saveCharaDataMarkarNoAll(Value::IntList list);
    bool saveCharaDataTouchFlgAll(Value::BoolList list);

private:
    static constexpr double NOT_YET = std::numeric_limits<double>::quiet_NaN();
    /// The frames counted between two readings of the wall clock.
    static constexpr int CNT_MAX = framesIn(1);

    void resetData();
    void loadData();
    /// Writes the whole game, at once.
    void saveData();
    template <class T>
    void assign(T GameState::*field, T value);
    void assignElement(GameState::List GameState::*list, int index, int value);
    bool replaceInFirstSlot(int oldItemNo, int newItemNo);
    void readWallClock();
    void restartWaitsFromTheFuture();

    const Pro& pro;
    const Clock& clock_;
    MyFileObject& so_data;
    GameState state_;
    bool soSaveFlg = false;
    FrameCounter cnt{CNT_MAX};
    double lastWallReading_ = 0;
    double nowTime_ = NOT_YET;
    double sasaKaifukuTime_ = NOT_YET;
    double feverKaifukuTime_ = NOT_YET;
};

} // namespace lunvasso
