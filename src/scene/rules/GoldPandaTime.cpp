/*
 * Decides when a golden panda visits and ends what has run its time. A visit passes from hiding to
 * waiting to a timed gold time; the hiding has a limit too, the waiting has none. Outside calls
 * make the two steps forward, first startTaikiGoldPandaTime and then startGoldPandaTime, and a
 * fever can break the gold time off. The stored stock flag spans the waiting, so that _init can
 * resume it.
 */
#include "scene/rules/GoldPandaTime.h"

#include "field/forest/CharaField.h"
#include "scene/TitleScene.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

#include <utility>

namespace lunvasso {

namespace {

/// By appearance level: the least bamboo that counts as a high stock.
constexpr std::array<int, Pro::TOUJOU_LV_NUM + 1> highStock{120, 80, 50, 20, 0, 0};

// A player who spends bamboo is visited sooner. The chances are a frame's.
constexpr int chanceScale = 10'000;
constexpr int chanceWithHighStock = 1;
constexpr int chanceWithLowStock = 5;

constexpr int youngGoldTime = GoldPandaTime::goldPandaTimeCntMax / 3;

} // namespace

GoldPandaTime::GoldPandaTime(TitleScene& owner)
    : SceneMember(owner), gold_eff(owner.child<Clip>("gold_eff"))
{
}

void GoldPandaTime::_init()
{
    if (stm.goldPandaStockFlg())
        _goldPandaTimeStat = GOLDPANDA_TIME_STAT_STARTTAIKI;
}

void GoldPandaTime::play_loop(int toujouLv)
{
    switch (_goldPandaTimeStat) {
    case GOLDPANDA_TIME_STAT_NONE:
        if (isVisitDue(toujouLv))
            setGoldPanda();
        break;
    case GOLDPANDA_TIME_STAT_SET:
        if (goldPandaEraseCnt.tick())
            endGoldPandaTime();
        break;
    case GOLDPANDA_TIME_STAT_STARTTAIKI:
        break;
    case GOLDPANDA_TIME_STAT_ONTIME:
        if (goldPandaTimeCnt.tick())
            endGoldPandaTime();
        break;
    }
}

bool GoldPandaTime::isVisitDue(int toujouLv)
{
    const bool balloonWaits = scene.feverStat() == FeverStat::FEVER_STAT_SET;
    if (!balloonWaits && scene.feverStat() != FeverStat::FEVER_STAT_NONE)
        return false;
    // The debt is spent here, after the fever test, so that a running fever leaves it standing. It
    // needs neither the release nor the interval.
    if (std::exchange(goldPandaFeverStopFlg, false))
        return true;
    if (!stm.releaseGoldPandaFlg())
        return false;
    if (stm.lastGoldPandaTime() == 0)
        return true;
    const double elapsed = stm.nowTime() - stm.lastGoldPandaTime();
    // From the longest interval on no lots are drawn: the visit comes at once with a waiting
    // balloon, and without one not yet.
    if (elapsed >= Pro::GOLDPANDA_TIME_INTERVAL_MAX)
        return balloonWaits;
    return elapsed >= Pro::GOLDPANDA_TIME_INTERVAL_MIN && drawVisit(toujouLv);
}

bool GoldPandaTime::drawVisit(int toujouLv) const
{
    // At level 0 a stock of 120 counts as high and has 1 chance in 10,000 per frame; a stock of
    // 119 has 5.
    const bool high = stm.sasaNum() >= highStock.at(toujouLv);
    return MyUtil::xGetRandom(1, chanceScale) <= (high ? chanceWithHighStock : chanceWithLowStock);
}

void GoldPandaTime::setGoldPanda()
{
    _goldPandaTimeStat = GOLDPANDA_TIME_STAT_SET;
    goldPandaEraseCnt.reset();
    scene.charaField().setGoldPanda();
}

void GoldPandaTime::startTaikiGoldPandaTime()
{
    _goldPandaTimeStat = GOLDPANDA_TIME_STAT_STARTTAIKI;
    stm.setGoldPandaStockFlg(true);
    scene.charaField().delKoara();
}

void GoldPandaTime::startGoldPandaTime()
{
    _goldPandaTimeStat = GOLDPANDA_TIME_STAT_ONTIME;
    goldPandaTimeCnt.reset();
    playSE(SoundMaster::SE_GoldEffect);
    gold_eff.playFrom("FRAME_START");
    stm.setGoldPandaStockFlg(false);
    // Stamped when the gold time starts, so a visit that ran out unfound leaves the old time and
    // another can follow soon.
    stm.setLastGoldPandaTime(stm.nowTime());
}

void GoldPandaTime::endGoldPandaTime()
{
    _goldPandaTimeStat = GOLDPANDA_TIME_STAT_NONE;
    scene.charaField().delGoldPanda();
    scene.charaField().setKoara();
    gold_eff.playFrom("FRAME_END");
}

bool GoldPandaTime::cutShort()
{
    if (_goldPandaTimeStat != GOLDPANDA_TIME_STAT_ONTIME)
        return false;
    endGoldPandaTime();
    return true;
}

void GoldPandaTime::yieldToNewFever()
{
    // The count still stands after cutShort, since endGoldPandaTime does not reset it; up to 10 of
    // the 30 seconds, a new visit is owed.
    if (cutShort() && goldPandaTimeCnt.count() <= youngGoldTime)
        goldPandaFeverStopFlg = true;
}

} // namespace lunvasso
