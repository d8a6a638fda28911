#pragma once

#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The sequence in which the forest grows to a green level just bought: the old trees shrink, the
/// new ones spring up, and a dialog tells the news. Meanwhile the time rules wait and the field
/// takes no touches.
class LevelUp : SceneMember {
public:
    enum Stat { LVUP_STAT_NONE = 0, LVUP_STAT_ANIME = 1, LVUP_STAT_POPUP = 2 };

    static constexpr int LVUP_CNT_MAX = framesIn(2.5);

    using SceneMember::SceneMember;

    void dispGreenLvUp();
    void play_loop();
    bool isRunning() const { return lvUpStat != LVUP_STAT_NONE; }

private:
    void growNewForest();

    Stat lvUpStat = LVUP_STAT_NONE;
    FrameCounter lvUpCnt{LVUP_CNT_MAX};
};

} // namespace lunvasso
