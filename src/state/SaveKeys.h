/*
 * Ties each saved field of GameState to its key through one compile-time list, so that code which
 * handles the whole game and code which handles a single field agree on the names. forEach walks
 * the list with a visitor, and nameOf uses that walk to find the key of one member pointer. A
 * field absent from the list is reached by neither.
 */
#pragma once

#include "state/GameState.h"

#include <tuple>

/// Under which key of the store each value of a game is saved.
namespace lunvasso::saveKeys {

// T is part of the type, so a visitor knows at compile time what kind of value it handles.
template <class T>
struct Key {
    const char* name;
    T GameState::*field;
};

/// True in a store that holds a game.
inline constexpr const char* INIT_FLG = "initFlg";

// A key string is the link to values already stored: change it and they stay behind under the old
// name. T must match the type of the field exactly.
inline constexpr std::tuple ALL{
    Key<int>{"_toujouPoint", &GameState::toujouPoint},
    Key<double>{"_lastToujouPointTime", &GameState::lastToujouPointTime},
    Key<double>{"_lastToujouTime", &GameState::lastToujouTime},
    Key<int>{"_greenLv", &GameState::greenLv},
    Key<double>{"_greenPoint", &GameState::greenPoint},
    Key<int>{"_presentCnt", &GameState::presentCnt},
    Key<int>{"_lastPresentNum", &GameState::lastPresentNum},
    Key<int>{"_sasaNum", &GameState::sasaNum},
    Key<double>{"_lastSasaNumUpdateTime", &GameState::lastSasaNumUpdateTime},
    Key<double>{"_lastFeverTime", &GameState::lastFeverTime},
    Key<int>{"_tutoStat", &GameState::tutoStat},
    Key<bool>{"_endKakuninFlg", &GameState::endKakuninFlg},
    Key<bool>{"_gameClearFlg", &GameState::gameClearFlg},
    Key<bool>{"_ankePopCheckFlg", &GameState::ankePopCheckFlg},
    Key<bool>{"_reviewFlg", &GameState::reviewFlg},
    Key<int>{"_reviewPopCnt", &GameState::reviewPopCnt},
    Key<double>{"_lastGoldPandaTime", &GameState::lastGoldPandaTime},
    Key<bool>{"_releaseGoldPandaFlg", &GameState::releaseGoldPandaFlg},
    Key<bool>{"_goldPandaStockFlg", &GameState::goldPandaStockFlg},
    Key<double>{"_lastAdMoviePlayTime", &GameState::lastAdMoviePlayTime},
    Key<double>{"_money", &GameState::money},
    Key<int>{"_totalCharaNum", &GameState::totalCharaNum},
    Key<int>{"_idCnt", &GameState::idCnt},
    Key<GameState::List>{"charaReleaseFlgArray", &GameState::charaReleaseFlgArray},
    Key<GameState::List>{"charaZukanRegisterFlgArray", &GameState::charaZukanRegisterFlgArray},
    Key<GameState::List>{"yokokuNewCharaStatArray", &GameState::yokokuNewCharaStatArray},
    Key<GameState::List>{"charaTypeLvArray", &GameState::charaTypeLvArray},
    Key<GameState::List>{"charaTypeTotalNumArray", &GameState::charaTypeTotalNumArray},
    Key<GameState::List>{"itemReleaseFlgArray", &GameState::itemReleaseFlgArray},
    Key<GameState::List>{"itemGetFlgArray", &GameState::itemGetFlgArray},
    Key<GameState::List>{"putItemNoArray", &GameState::putItemNoArray},
    Key<Value::IntList>{"charaDataIDVector", &GameState::charaDataIDVector},
    Key<Value::IntList>{"charaDataCharaTypeVector", &GameState::charaDataCharaTypeVector},
    Key<Value::IntList>{"charaDataStatVector", &GameState::charaDataStatVector},
    Key<Value::IntList>{"charaDataMarkarNoVector", &GameState::charaDataMarkarNoVector},
    Key<Value::BoolList>{"charaDataTouchFlgVector", &GameState::charaDataTouchFlgVector},
};

// Calls the visitor in list order. It must accept each Key<T> in the list, which a generic lambda
// does.
template <class Visitor>
void forEach(Visitor visit)
{
    std::apply([&](const auto&... key) { (visit(key), ...); }, ALL);
}

// Member pointers of different types cannot be compared, so the type test comes first and keys of
// another type are skipped at compile time. A field that ALL lacks leaves the initial value of
// `name` as the result.
template <class T>
const char* nameOf(T GameState::*field)
{
    const char* name = "";
    forEach([&]<class U>(const Key<U>& key) {
        if constexpr (std::is_same_v<T, U>) {
            if (key.field == field)
                name = key.name;
        }
    });
    return name;
}

} // namespace lunvasso::saveKeys
