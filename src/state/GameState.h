#pragma once

#include "runtime/Value.h"
#include "state/CharaData.h"

#include <optional>

namespace lunvasso {

class Pro;

/// Every value of a game that outlives a run, and its form in the store (docs/save-format.md).
/// Times are milliseconds since the epoch. The initial values are those of a new game, but for the
/// times and item slots that newGame adds.
struct GameState {
    /// By species, item or slot. An element that was never written is unset.
    using List = std::vector<std::optional<int>>;

    static constexpr double START_MONEY = 1'111'111'111;
    static constexpr int START_SASA = 200;
    static constexpr int PUT_ITEM_NONE = -1;

    int toujouPoint = 0;
    double lastToujouPointTime = 0;
    double lastToujouTime = 0;
    int greenLv = 0;
    double greenPoint = START_MONEY;
    int presentCnt = 0;
    int lastPresentNum = 0;
    int sasaNum = START_SASA;
    double lastSasaNumUpdateTime = 0;
    double lastFeverTime = 0;
    int tutoStat = 0;
    bool endKakuninFlg = false;
    bool gameClearFlg = false;
    bool ankePopCheckFlg = false;
    bool reviewFlg = false;
    int reviewPopCnt = 0;
    double lastGoldPandaTime = 0;
    bool releaseGoldPandaFlg = false;
    bool goldPandaStockFlg = false;
    double lastAdMoviePlayTime = 0;
    double money = START_MONEY;
    int totalCharaNum = 0;
    int idCnt = 0;

    List charaReleaseFlgArray{1};
    List charaZukanRegisterFlgArray;
    List yokokuNewCharaStatArray;
    List charaTypeLvArray;
    List charaTypeTotalNumArray;
    List itemReleaseFlgArray;
    List itemGetFlgArray;
    List putItemNoArray;

    // The pandas on the field, a position to each.
    Value::IntList charaDataIDVector;
    Value::IntList charaDataCharaTypeVector;
    Value::IntList charaDataStatVector;
    Value::IntList charaDataMarkarNoVector;
    Value::BoolList charaDataTouchFlgVector;

    static GameState newGame(const Pro& pro, double now);
    /// Whether the store's data holds a game at all.
    static bool isIn(const Value::Object& data);
    /// The game in the store's data, whatever that holds: an impossible value is clamped or takes
    /// that of a new game, and an impossible panda is dropped.
    static GameState readFrom(const Value::Object& data, const Pro& pro, double now);
    /// Sets all keys of a game, and leaves any others alone.
    void writeTo(Value::Object& data) const;

    /// Appends a panda to the five lists.
    void addChara(const CharaData& chara);

    friend bool operator==(const GameState&, const GameState&) = default;
};

} // namespace lunvasso
