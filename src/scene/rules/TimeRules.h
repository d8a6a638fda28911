#pragma once

#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// What the passing of time does to the game: bamboo grows back, pandas appear, appearance points
/// wear off. These go by the game clock, and so catch up after a dialog or an absence. What is
/// counted in frames, such as a fever, simply waits.
class TimeRules : SceneMember {
public:
    static constexpr int SASAPUT_CNT_RANDOM_MIN = framesIn(10);
    static constexpr int SASAPUT_CNT_RANDOM_MAX = framesIn(300);
    static constexpr int NOTICE_CHECK_CNT_MAX = framesIn(1);

    using SceneMember::SceneMember;

    /// One frame of every rule, in order.
    void play_loop();

private:
    void recoverSasa();
    void bringPandas();
    int countDuePandas() const;
    void decayToujouPoint();
    void sproutSasa();

    FrameCounter sasaPutCnt;
    FrameCounter noticeCheckCnt{NOTICE_CHECK_CNT_MAX};
};

} // namespace lunvasso
