/*
 * Checks how StatusManager and GameState load, bound, change and store the game. Setters change
 * the state in memory, and the write waits for a later frame of play_loop or for savePending, so a
 * case steps before it reads the disk. Loading goes the other way: each stored value is checked
 * alone, an impossible one is replaced or dropped, and the sound ones around it stay as they were.
 */
#include "StateTest.h"
#include "state/store/Amf3.h"

#include "runtime/machine/Clock.h"
#include "state/SaveKeys.h"

namespace lunvasso {
namespace {

using Array = Value::Array;
using IntList = Value::IntList;
using Object = Value::Object;

constexpr double NOT_A_NUMBER = std::numeric_limits<double>::quiet_NaN();
// Putting the draft in place of the primary ends a write of that copy, so counting this operation
// counts finished writes.
constexpr const char* SAVE = "replace kelmo_data_prim";

class Game : public StateTest {
protected:
    // Reads the files anew, so it shows what has reached the disk and not what the manager holds
    // in memory.
    Object saved() { return readStore(dataFolder.path()); }
    void step(int count = 1)
    {
        for (; count > 0; --count)
            stm->play_loop();
    }
};

TEST_F(Game, FirstRunSavesAllKeysAtOnce)
{
    start();
    const double now = machine().clock.wallMs();
    Object data = saved();
    // These two keys are the store's own bookkeeping and not part of the game.
    data.erase("savelastIterator");
    data.erase("used_mfo_version_no_logx");
    const Object expected{{"initFlg", true},
                          {"_toujouPoint", 0},
                          {"_lastToujouPointTime", now},
                          {"_lastToujouTime", now},
                          {"_greenLv", 0},
                          {"_greenPoint", 1'111'111'111},
                          {"_presentCnt", 0},
                          {"_lastPresentNum", 0},
                          {"_sasaNum", 200},
                          {"_lastSasaNumUpdateTime", now},
                          {"_lastFeverTime", now},
                          {"_tutoStat", 0},
                          {"_endKakuninFlg", false},
                          {"_gameClearFlg", false},
                          {"_ankePopCheckFlg", false},
                          {"_reviewFlg", false},
                          {"_reviewPopCnt", 0},
                          {"_lastGoldPandaTime", 0},
                          {"_releaseGoldPandaFlg", false},
                          {"_goldPandaStockFlg", false},
                          {"_lastAdMoviePlayTime", 0},
                          {"_money", 1'111'111'111},
                          {"_totalCharaNum", 0},
                          {"_idCnt", 0},
                          {"charaReleaseFlgArray", Array{{1}}},
                          {"charaZukanRegisterFlgArray", Array{}},
                          {"yokokuNewCharaStatArray", Array{}},
                          {"charaTypeLvArray", Array{}},
                          {"charaTypeTotalNumArray", Array{}},
                          {"itemReleaseFlgArray", Array{}},
                          {"itemGetFlgArray", Array{}},
                          {"putItemNoArray", Array{{-1, -1, -1}}},
                          {"charaDataIDVector", IntList{}},
                          {"charaDataCharaTypeVector", IntList{}},
                          {"charaDataStatVector", IntList{}},
                          {"charaDataMarkarNoVector", IntList{}},
                          {"charaDataTouchFlgVector", Value::BoolList{}}};
    // The loop below finds keys that are absent or wrong; only the size shows a key too many.
    EXPECT_EQ(data.size(), 37U);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(valueOf(data, key), value) << key;
}

TEST_F(Game, EveryValueSurvivesTheStore)
{
    start();
    PreparedSave save;
    int next = 0;
    // Each number field gets a different value, so two fields stored under each other's key would
    // be noticed. Flags all become true, since the running number is not zero.
    saveKeys::forEach([&]<class T>(const saveKeys::Key<T>& key) {
        if constexpr (std::is_arithmetic_v<T>)
            save.game.*key.field = static_cast<T>(++next);
    });
    // From here on come the fields with a limited range or with links between them. They get
    // values that loading leaves alone, or the comparison at the end would fail on a correction.
    save.game.tutoStat = Pro::TUTO_STAT_END;
    save.game.yokokuNewCharaStatArray = {{}, 2};
    save.meet(26).stars(26, 7).collect(3, 40).place(26).own(2).inTree(26, 13).onGround(3, 2);
    save.game.charaDataTouchFlgVector.back() = true;
    save.writeTo(dataFolder.path());
    EXPECT_EQ(GameState::readFrom(saved(), *pro, stm->nowTime()), save.game);
}

TEST_F(Game, ChangesOfOneFrameAreClampedAndCostOneWrite)
{
    start(PreparedSave());
    // Forgets the operations of the start, so that the count below begins at zero.
    disk->heal();
    stm->setSasaNum(250);
    stm->setGreenLv(12);
    stm->setToujouPoint(4'000'000);
    stm->setMoney(-1);
    stm->setTotalCharaNum(-1);
    stm->setReviewPopCnt(-4);
    stm->saveCharaLv(2, 5);
    EXPECT_EQ(disk->count(SAVE), 0);
    // The first of these frames writes all seven changes together; the other two find nothing new
    // and must not write again.
    step(3);
    EXPECT_EQ(disk->count(SAVE), 1);

    const Object expected{{"_sasaNum", 200},
                          {"_greenLv", 9},
                          {"_toujouPoint", 3'750'000},
                          {"_money", 0},
                          {"_totalCharaNum", 0},
                          {"_reviewPopCnt", -4},
                          {"charaTypeLvArray", Array{{}, {{"2", 5}}}}};
    for (const auto& [key, value] : expected)
        EXPECT_EQ(saved().at(key), value) << key;

    // Species 2 alone was stored under the key "2", as 0 and 1 were gaps. Once both are filled the
    // array has no gap, and all three levels stand in its dense part.
    stm->saveCharaLv(1, 4);
    stm->saveCharaLv(0, 3);
    // Writes at once, without waiting for a frame.
    stm->savePending();
    EXPECT_EQ(saved().at("charaTypeLvArray"), Value(Array{{3, 4, 5}}));
}

TEST_F(Game, AnUnfinishedTutorialStartsOverInANewGameSavedAtOnceAndTheOldOneKept)
{
    PreparedSave save;
    save.money(5).collect(1, 9).game.tutoStat = Pro::TUTO_STAT_INIT;
    start(save);
    EXPECT_EQ(stm->money(), 1'111'111'111);
    EXPECT_EQ(stm->getCharaTotalNum(1), 0);
    EXPECT_EQ(stm->getSasaKaifukuTime(), -1);
    EXPECT_EQ(saved().at("_money"), Value(1'111'111'111));

    // Species 1 had a total of 9 in the old game. Had the new game been laid over the old data,
    // the stored array would be 1, 9 and not just 1.
    stm->saveCharaTotalNum(0, 1);
    step();
    EXPECT_EQ(saved().at("charaTypeTotalNumArray"), Value(Array{{1}}))
        << "nothing of the old game comes back into the new one";

    // Left again before the tutorial's end, the new game gives way to another; the old one, which
    // had come further, stays kept.
    for (int run = 0; run < 4; ++run)
        start();
    const Value kept = amf3::decode(disk->read("kelmo_data_kept"));
    EXPECT_EQ(valueOf(std::get<Object>(kept.content()), "_money"), Value(5));
    EXPECT_EQ(valueOf(std::get<Object>(kept.content()), "_totalCharaNum"), Value(9));
}

TEST_F(Game, ClockCountsASecondOfFramesAndThenReadsTheWall)
{
    start(PreparedSave().sasaNum(197));
    const double begun = stm->nowTime();
    // The wall moves five seconds at once, but the clock does not see it yet: for 22 frames it
    // adds up frame times to one second, and the 23rd frame reads the wall and jumps to 5000 ms.
    host().passTime(5000);
    step(22);
    // The sum of 22 fractions of a second is not exact, hence the tolerance.
    EXPECT_NEAR(stm->nowTime(), begun + 1000, 0.01);
    EXPECT_TRUE(std::isnan(stm->sasaKaifukuTime()));
    step();
    EXPECT_EQ(stm->nowTime(), begun + 5000);
    EXPECT_EQ(stm->sasaKaifukuTime(), 30'000);
    EXPECT_EQ(stm->feverKaifukuTime(), 55'000);
    EXPECT_EQ(stm->getNextFeverTime(), 55'000);
}

TEST_F(Game, ThirdSpeciesInTheEncyclopediaReleasesTheGoldenPandaOnce)
{
    start(PreparedSave());
    stm->setLastGoldPandaTime(77);
    stm->saveCharaZukanRegister(5);
    // Registering the same species again must not count as another one, so the panda is still held
    // back here.
    stm->saveCharaZukanRegister(5);
    EXPECT_FALSE(stm->releaseGoldPandaFlg());
    stm->saveCharaZukanRegister(9);
    EXPECT_TRUE(stm->releaseGoldPandaFlg());
    EXPECT_EQ(stm->lastGoldPandaTime(), 0);
    // Puts a mark in the time that the release had set to 0. It is still there after the next
    // species, so the release has not run again.
    stm->setLastGoldPandaTime(77);
    stm->saveCharaZukanRegister(10);
    EXPECT_EQ(stm->lastGoldPandaTime(), 77);
}

TEST_F(Game, ItemsKeepTheirSlotsAndAnnouncementsComeInOrder)
{
    PreparedSave save;
    save.game.yokokuNewCharaStatArray = {0, 2, 1, 1};
    start(save.place(1).place(4).place(2));
    // All three slots are taken, so 7 is refused; 9 is refused because it lies in no slot.
    EXPECT_FALSE(stm->setAndSaveItemPut(7));
    EXPECT_FALSE(stm->removeAndSaveItemPut(9));
    EXPECT_TRUE(stm->removeAndSaveItemPut(2) && stm->removeAndSaveItemPut(1));
    EXPECT_EQ(stm->getPutItemNum(), 1);
    // The slots hold -1, 4, -1 by now. Item 7 goes into the first free one and 4 does not move up.
    EXPECT_TRUE(stm->setAndSaveItemPut(7));
    // Slot numbers run from 0 to 2, and one beyond them reads as empty.
    EXPECT_EQ(stm->getPutItemNo(3), -1);
    step();
    EXPECT_EQ(saved().at("putItemNoArray"), Value(Array{{7, 4, -1}}));

    EXPECT_EQ(stm->getYokokuCharaNo(), 2);
    stm->saveYokokuStat(2, StatusManager::YOKOKU_NEW_CHARA_STAT_END);
    EXPECT_EQ(stm->getYokokuCharaNo(), 3);
}

TEST_F(Game, AnImpossibleValueIsMendedAndTheRestIsKept)
{
    start();
    const double now = stm->nowTime();
    Object sound;
    // A save in which nothing needs mending; each case spoils a single key of it.
    PreparedSave().greenLv(9).money(42).meet(1, 3).stars(2, 6).place(3).inTree(2, 5).game.writeTo(
        sound);

    // In the level array 99 is cut to the highest level 7, the null becomes a gap, -1 rises to 0
    // and the key 4000000000 is dropped as no species. Of the items 99, 5, 5, 6 the first does not
    // exist, the second 5 is a duplicate and the fourth has no slot, which leaves -1, 5, -1. A
    // time one hour ahead is kept, while 1e15 is replaced by the present.
    const struct {
        const char* key;
        Value stored, loaded;
    } cases[]{
        {"_greenLv", 50, 9},
        {"_sasaNum", Value(), 0},
        {"_sasaNum", -2, 0},
        {"_toujouPoint", 1e300, 3'750'000},
        {"_idCnt", 123'456, 9999},
        {"_totalCharaNum", INT_MAX, 1'000'000'000},
        {"_tutoStat", -3, 1},
        {"_tutoStat", "done", 1},
        {"_money", NOT_A_NUMBER, 1'111'111'111},
        {"_lastFeverTime", 0, 0},
        {"_lastFeverTime", now + 3600e3, now + 3600e3},
        {"_lastToujouTime", NOT_A_NUMBER, now},
        {"_lastToujouTime", 1e15, now},
        {"_lastGoldPandaTime", "soon", 0},
        {"_reviewFlg", 1, true},
        {"charaReleaseFlgArray", "all", Array{{1}}},
        {"charaTypeLvArray", Array{{99, Value::Null{}, -1}, {{"4000000000", 1}}},
         Array{{7}, {{"2", 0}}}},
        {"itemGetFlgArray", IntList(500, 1), Array{std::vector<Value>(27, 1)}},
        {"putItemNoArray", Array{}, Array{{-1, -1, -1}}},
        {"putItemNoArray", Array{{99, 5, 5, 6}}, Array{{-1, 5, -1}}},
        {"putItemNoArray", Array{{0, "x", 26}}, Array{{-1, -1, 26}}},
    };
    for (const auto& c : cases) {
        Object data = sound;
        Object expected = sound;
        data[c.key] = c.stored;
        expected[c.key] = c.loaded;
        // Loads and writes back over the same object, so the comparison covers the spoilt key and
        // also proves that no neighbour was changed.
        GameState::readFrom(data, *pro, now).writeTo(data);
        EXPECT_EQ(data, expected) << c.key << ", case " << &c - cases;
    }
}

TEST_F(Game, AnImpossiblePandaIsDroppedForGood)
{
    using enum CharaStat;
    PreparedSave save;
    // Only this panda and onGround are possible. The others fail one rule each: a species that
    // does not exist, a marker beyond the forest or none at all, marker 3 or id 1 already taken,
    // an id above 9999, or a state that is not saved.
    const CharaData inTree(1, 2, CHARA_STAT_A, 3);
    const CharaData onGround(9, 26, CHARA_STAT_B, -1, true);
    for (const CharaData& chara :
         std::vector<CharaData>{inTree,
                                {2, 99, CHARA_STAT_B},
                                {3, 0, CHARA_STAT_A, 4}, // The first forest has four markers.
                                {4, 0, CHARA_STAT_A, -1},
                                {5, 0, CHARA_STAT_A, 3},
                                {1, 0, CHARA_STAT_B},
                                {10'000, 0, CHARA_STAT_B},
                                {6, 0, CHARA_STAT_FALL},
                                onGround,
                                {-1, 0, CHARA_STAT_B}, // Ends the list.
                                {12, 0, CHARA_STAT_B}})
        save.game.addChara(chara);
    start(save);
    EXPECT_THAT(cdm->records(), testing::ElementsAre(inTree, onGround));

    // Any change makes the next frame write, and the list on disk then loses the dropped pandas as
    // well.
    stm->setMoney(1);
    step();
    EXPECT_EQ(saved().at("charaDataIDVector"), Value(IntList{1, 9}));
}

} // namespace
} // namespace lunvasso
