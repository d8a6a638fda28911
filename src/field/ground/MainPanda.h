#pragma once

#include "field/FieldMember.h"
#include "runtime/display/Clip.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The big panda in the box, into which every panda is drawn. It breathes, swells as it swallows
/// one, and wears a badge for each panel of the menu that has news.
class MainPanda : public Clip, public FieldMember {
public:
    enum DispStat { DISP_STAT_DEFAULT = 0, DISP_STAT_KYUIN = 1 };
    static constexpr int DISP_CNT_KYUIN_MAX = 3;
    static constexpr int NOTICE_NUM = 3;

    MainPanda() : Clip("MainPanda") {}

    void play_loop();
    /// Pulses, from the start if it was pulsing.
    void _dispKyuin();

    /// Shows the badge of a panel: 0 raising, 1 greening, 2 items. Other numbers are ignored.
    void startNotice(int panel);
    void endNoticeAll();

private:
    static constexpr int breathFrames = framesIn(2);

    Clip& notice(int panel) const { return child<Clip>("notice" + std::to_string(panel)); }
    void breathe();
    void pulse();

    DispStat dispStat_ = DISP_STAT_DEFAULT;
    double breathScale_ = 1;
    FrameCounter breathCnt_{breathFrames};
    double pulseStep_ = 0;
    FrameCounter pulseCnt_{DISP_CNT_KYUIN_MAX};
};

} // namespace lunvasso
