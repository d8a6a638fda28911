#pragma once

#include "field/FieldHost.h"
#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The golden panda's visits. It rustles in the forest until it is found, waits until it is knocked
/// down, and then brings half a minute in which only the richest species appears. The koala comes
/// to see what it has missed.
class GoldPandaTime : SceneMember {
public:
    using enum GoldPandaTimeStat;

    static constexpr int goldPandaTimeCntMax = framesIn(30);
    static constexpr int GOLDPANDA_ERASE_CNT_MAX = framesIn(60);

    explicit GoldPandaTime(TitleScene& owner);

    /// Takes up a golden panda that was found in an earlier scene. Before the forest is built.
    void _init();
    void play_loop(int toujouLv);

    GoldPandaTimeStat goldPandaTimeStat() const { return _goldPandaTimeStat; }
    void startTaikiGoldPandaTime();
    void startGoldPandaTime();

    /// Ends a gold time; false if none was running.
    bool cutShort();
    /// As cutShort, but a gold time that had hardly begun is made up for after the fever.
    void yieldToNewFever();

private:
    bool isVisitDue(int toujouLv);
    bool drawVisit(int toujouLv) const;
    void setGoldPanda();
    void endGoldPandaTime();

    Clip& gold_eff;
    GoldPandaTimeStat _goldPandaTimeStat = GOLDPANDA_TIME_STAT_NONE;
    FrameCounter goldPandaTimeCnt{goldPandaTimeCntMax};
    FrameCounter goldPandaEraseCnt{GOLDPANDA_ERASE_CNT_MAX};
    bool goldPandaFeverStopFlg = false; ///< A visit is owed.
};

} // namespace lunvasso
