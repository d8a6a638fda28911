/*
 * Checks which species CharaDataManager picks next and which pandas it brings back after a
 * restart. Each case writes a prepared save, starts the state over it, then feeds the choice fixed
 * random numbers through the queue instead of real chance. A restart drops the managers, so what
 * is seen afterwards has come from disk.
 */
#include "StateTest.h"

namespace lunvasso {
namespace {

using enum CharaStat;
using testing::ElementsAre;

class Charas : public StateTest {
protected:
    /// The species chosen after exactly these random numbers.
    int chosen(std::initializer_list<double> draws, bool gold = false, bool fever = false)
    {
        // The queue must be empty afterwards, so a case also fixes how many random numbers the
        // choice draws; gold time, for instance, draws none.
        random().queue(draws);
        const int charaType = cdm->getCharaType(gold, fever);
        EXPECT_EQ(random().queuedCount(), 0U);
        return charaType;
    }
    // Gives the middle of one percent step, clear of rounding at its edges: percent(30) is 0.295
    // and still falls within 30 percent, percent(31) is 0.305 and does not.
    static double percent(int value) { return (value - 0.5) / 100; }

    static constexpr double FIRST = 0;
    static constexpr double LAST = 0.999;
};

TEST_F(Charas, OnlyThoseInTreesAndOnTheGroundComeBack)
{
    start(PreparedSave());
    for (int id = 0; id < 4; ++id)
        ASSERT_TRUE(cdm->registerCharaData(id, 10 + id, CHARA_STAT_TOUJOU, id));
    EXPECT_FALSE(cdm->registerCharaData(3, 0, CHARA_STAT_B));
    cdm->updateCharaData(0, CHARA_STAT_STICK, -1, true);
    cdm->updateCharaData(0, CHARA_STAT_B);
    cdm->updateCharaData(1, CHARA_STAT_FALL);
    EXPECT_TRUE(cdm->deleteCharaData(2));
    EXPECT_FALSE(cdm->deleteCharaData(2) || cdm->updateCharaData(2, CHARA_STAT_B));
    EXPECT_EQ(cdm->getCharaTypeID(2), -1);
    EXPECT_THAT(cdm->getIDVectorStat(CHARA_STAT_TOUJOU), ElementsAre(3));
    EXPECT_EQ(cdm->getLastCharaNum(), 1);
    EXPECT_EQ(cdm->getLastCharaNum2(), 1);

    stm->play_loop();
    start();
    EXPECT_THAT(cdm->records(), ElementsAre(CharaData(0, 10, CHARA_STAT_B, -1, true),
                                            CharaData(3, 13, CHARA_STAT_A, 3)));
}

TEST_F(Charas, ASaveLooksAtTheFirstHundredWhateverTheirStates)
{
    start(PreparedSave());
    // Ids 0 to 98 are falling, 99 and 100 are on the ground. Only 99 comes back, because the
    // falling ones use up places among the hundred although they are not saved.
    for (int id = 0; id <= 100; ++id)
        cdm->registerCharaData(id, 0, id < 99 ? CHARA_STAT_FALL : CHARA_STAT_B);
    cdm->_init();
    EXPECT_THAT(cdm->records(), ElementsAre(CharaData(99, 0, CHARA_STAT_B)));
}

TEST_F(Charas, IdsGoOnAfterARestartAndStartOver)
{
    start(PreparedSave());
    stm->setIdCnt(9998);
    EXPECT_EQ(cdm->getID(), 9998);
    stm->play_loop();
    start();
    EXPECT_EQ(cdm->getID(), 9999);
    EXPECT_EQ(cdm->getID(), 0);
}

TEST_F(Charas, AnUnmetSpeciesComesFirstUnlessOneIsThere)
{
    start(PreparedSave().release(2).release(5).inTree(2, 0));
    EXPECT_EQ(chosen({LAST}), 5);
    EXPECT_EQ(chosen({LAST}, true), 5);
    EXPECT_EQ(chosen({FIRST, percent(1)}), 0);
    EXPECT_EQ(chosen({FIRST, percent(100), FIRST}), 2);
}

TEST_F(Charas, GoldTimeBringsTheMostValuableReleasedSpecies)
{
    start(PreparedSave().meet(3).stars(0, 7).stars(9, 7).place(1));
    EXPECT_EQ(chosen({}, true), 0);
    stm->saveCharaLv(0, 6);
    // On a tie the lower number stays chosen, so 4 must gain a level to win.
    stm->saveCharaReleased(4); // Both yield 51 coins.
    EXPECT_EQ(chosen({}, true), 0);
    stm->saveCharaLv(4, 1);
    EXPECT_EQ(chosen({}, true), 4);
}

TEST_F(Charas, ItemsAttractInSlotOrderExceptInAFever)
{
    start(PreparedSave().place(4).place(1).place(9));
    // The slots now hold 4, nothing and 9. Steps 1 to 30 belong to 4 and 31 to 60 to 9; from 61 on
    // no item attracts.
    stm->removeAndSaveItemPut(1);
    EXPECT_EQ(chosen({percent(30)}), 4);
    EXPECT_EQ(chosen({percent(31)}), 9);
    EXPECT_EQ(chosen({percent(60)}), 9);
    EXPECT_EQ(chosen({percent(61), percent(100)}), 0);
    EXPECT_EQ(chosen({percent(1)}, false, true), 0);
}

TEST_F(Charas, TheRestArePlainByPercentageAndAReleaseCountsFromTheNextRefresh)
{
    start(PreparedSave().meet(1, 2));
    const int plain = toInt(pro->getToujouPer(2));
    EXPECT_EQ(chosen({percent(plain)}), 0);
    EXPECT_EQ(chosen({percent(plain + 1), FIRST}), 1);

    stm->saveCharaReleased(3);
    // After 220 frames species 3 is still unknown to the choice; the 221st frame refreshes the
    // list.
    for (int frame = 0; frame < 220; ++frame)
        cdm->play_loop();
    EXPECT_EQ(chosen({percent(100), LAST}), 2);
    cdm->play_loop();
    EXPECT_EQ(chosen({FIRST}), 3);
}

} // namespace
} // namespace lunvasso
