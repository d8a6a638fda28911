/*
 * Builds a game state in memory and writes it out as the stores that the game loads at its start.
 * The chained functions each change the public state and return the same object, so later calls
 * build on earlier ones: ids, slots and totals run on from call to call. Nothing reaches the disk
 * before writeTo(), which hands the state and the settings to writeStore(). readStore() goes the
 * other way, for looking at what a game has saved.
 */
#include "support/PreparedSave.h"

#include "host/storage/DiskFileSystem.h"
#include "host/storage/JsonStores.h"
#include "state/Pro.h"
#include "state/StatusManager.h"
#include "state/store/Amf3.h"

namespace lunvasso {

namespace {

constexpr int SLOT_NUM = 3;

// Grows the list as far as the index, with empty entries in the gap: index 5 in a list of 2 makes
// it 6 long, with 2 to 4 unset. The reference holds only until the list grows again.
std::optional<int>& element(GameState::List& list, int index)
{
    if (index >= std::ssize(list))
        list.resize(index + 1);
    return list[index];
}

} // namespace

PreparedSave::PreparedSave(double nowMs)
{
    game.tutoStat = Pro::TUTO_STAT_END;
    game.lastToujouPointTime = game.lastToujouTime = nowMs;
    game.lastSasaNumUpdateTime = game.lastFeverTime = nowMs;
    game.putItemNoArray.assign(SLOT_NUM, GameState::PUT_ITEM_NONE);
    meet(0);
}

PreparedSave& PreparedSave::greenLv(int level)
{
    game.greenLv = level;
    return *this;
}

PreparedSave& PreparedSave::money(double coins)
{
    game.money = coins;
    return *this;
}

PreparedSave& PreparedSave::sasaNum(int bamboo)
{
    game.sasaNum = bamboo;
    return *this;
}

PreparedSave& PreparedSave::toujouPoint(int points)
{
    game.toujouPoint = points;
    return *this;
}

PreparedSave& PreparedSave::release(int first, int last)
{
    // With the default `last` of 0 the maximum is `first`, so release(5) covers just 5, while
    // release(1, 3) covers 1, 2 and 3.
    for (int charaType = first; charaType <= std::max(first, last); ++charaType)
        element(game.charaReleaseFlgArray, charaType) = 1;
    return *this;
}

PreparedSave& PreparedSave::meet(int first, int last)
{
    for (int charaType = first; charaType <= std::max(first, last); ++charaType)
        element(game.charaZukanRegisterFlgArray, charaType) = 1;
    return release(first, last);
}

PreparedSave& PreparedSave::stars(int charaType, int starLv)
{
    element(game.charaTypeLvArray, charaType) = starLv;
    return *this;
}

PreparedSave& PreparedSave::collect(int charaType, int count)
{
    auto& total = element(game.charaTypeTotalNumArray, charaType);
    // An entry that was never set counts as zero.
    total = total.value_or(0) + count;
    game.totalCharaNum += count;
    return *this;
}

PreparedSave& PreparedSave::own(int itemNo)
{
    element(game.itemReleaseFlgArray, itemNo) = 1;
    element(game.itemGetFlgArray, itemNo) = 1;
    return *this;
}

PreparedSave& PreparedSave::place(int itemNo)
{
    // A place() beyond the last of the SLOT_NUM slots throws here, before the item is owned.
    game.putItemNoArray.at(nextSlot_++) = itemNo;
    return own(itemNo);
}

PreparedSave& PreparedSave::inTree(int charaType, int markarNo)
{
    // Taking the id from the game's own counter leaves the counter past every panda added, so the
    // ids stay distinct.
    game.addChara({game.idCnt++, charaType, CharaStat::CHARA_STAT_A, markarNo});
    return *this;
}

PreparedSave& PreparedSave::onGround(int charaType, int count)
{
    for (; count > 0; --count)
        game.addChara({game.idCnt++, charaType, CharaStat::CHARA_STAT_B});
    return *this;
}

void PreparedSave::writeTo(const std::filesystem::path& dataFolder) const
{
    Value::Object data;
    game.writeTo(data);
    writeStore(dataFolder, StatusManager::SO_NAME, std::move(data));
    writeStore(dataFolder, "lunvasso", settings);
}

void writeStore(const std::filesystem::path& dataFolder, const std::string& name,
                Value::Object data)
{
    DiskFileSystem files(dataFolder);
    // Whatever an earlier game left, which would outrank a new store.
    for (const char* leftOver : {"_prim.tmp", "_kept", "_kept2", "_kept3"})
        files.remove(name + leftOver);
    // Keeps a value that the caller has put in, and adds one only where there is none.
    data.try_emplace("savelastIterator", 1);
    files.write(name + "_prim", amf3::encode(data));
    // The length is given because the text begins with a null byte, at which a plain literal would
    // end.
    files.write(name + "_master", {"\0\0\0\1", 4});
    JsonStores(files).open(name + "_seco").clear();
}

Value::Object readStore(const std::filesystem::path& dataFolder, const std::string& name)
{
    return std::get<Value::Object>(amf3::decode(readFile(dataFolder / (name + "_prim"))).content());
}

} // namespace lunvasso
