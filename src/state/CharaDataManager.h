#pragma once

#include "shell/util/FrameCounter.h"
#include "state/CharaData.h"

#include <optional>
#include <vector>

namespace lunvasso {

class Pro;
class RandomSource;
class StatusManager;

/// The pandas on the field, from their appearing to the box. After every change those in the trees
/// and on the ground are saved, and only they come back. It also gives a new panda its id and its
/// species.
class CharaDataManager {
public:
    using enum CharaStat;

    static constexpr int ID_MIN = 0;
    static constexpr int ID_MAX = 9999;
    static constexpr int CHARA_DATA_MAX = 100; ///< The most records that a save looks at.
    static constexpr int RELEASE_CHECK_CNT_MAX = framesIn(10);

    CharaDataManager(const Pro& masterData, StatusManager& status);
    ~CharaDataManager();
    CharaDataManager(const CharaDataManager&) = delete;
    CharaDataManager& operator=(const CharaDataManager&) = delete;

    /// That of the running application.
    static CharaDataManager& getInstance();

    /// Rebuilds the list from the game state.
    void _init();
    /// Once a frame. Species released or registered are noticed on every 221st.
    void play_loop();

    /// The next id; after ID_MAX they start over.
    int getID();
    /// The species of a new panda.
    int getCharaType(bool goldMode = false, bool feverMode = false) const;

    /// False when the id is taken.
    bool registerCharaData(int id, int charaType, CharaStat stat,
                           int markarNo = CharaData::NO_MARKAR, bool touchFlg = false);
    // Both are false when no record has the id.
    bool updateCharaData(int id, CharaStat stat, int markarNo = CharaData::NO_MARKAR,
                         bool touchFlg = false);
    bool deleteCharaData(int id);
    bool saveCharaData();

    /// In the order of registration.
    const std::vector<CharaData>& records() const { return charaDataVector; }
    std::vector<int> getIDVectorStat(CharaStat stat) const;
    /// The pandas in, or coming into, the trees.
    int getLastCharaNum() const { return _lastCharaNum; }
    /// The pandas on the ground.
    int getLastCharaNum2() const { return _lastCharaNum2; }
    // -1, -1 and false when no record has the id.
    int getMarkarNoID(int id) const;
    int getCharaTypeID(int id) const;
    bool isTouchChara(int id) const;

private:
    void _reload();
    void recount();
    bool noteChange();
    const CharaData* find(int id) const;
    int countOf(CharaStat stat) const;

    std::optional<int> drawUnregistered() const;
    int mostValuable() const;
    std::optional<int> drawAttracted() const;
    int drawNormal() const;
    int drawFrom(const std::vector<int>& charaTypes) const;

    const Pro& pro;
    StatusManager& stm;
    RandomSource& random_;
    std::vector<CharaData> charaDataVector;
    int _lastCharaNum = 0;
    int _lastCharaNum2 = 0;

    // The released species but the plain panda: all, those that have been met, and the others.
    std::vector<int> releaseCharaNoArray;
    std::vector<int> charaRegisteredArray;
    std::vector<int> charaUnRegisteredArray;
    int normalToujouPer = 0;
    FrameCounter releaseCheckCnt{RELEASE_CHECK_CNT_MAX};
};

} // namespace lunvasso
