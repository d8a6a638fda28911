#pragma once

#include "field/FieldActor.h"
#include "shell/util/FrameCounter.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// Fever points that pop up where a panda starts to fall: they grow, hold and fade.
class FeverPointEffect : public FieldActor<Container> {
public:
    static constexpr double KAKUDAI_SCALE_MIN = 0.5;
    static constexpr double KAKUDAI_SCALE_MAX = 1.8;
    static constexpr double KAKUDAI_SCALE_DEFAULT = 1.3;
    static constexpr int KAKUDAI_CNT_MAX = framesIn(0.3);
    static constexpr double KAKUDAI_ADD_TANNI =
        (KAKUDAI_SCALE_MAX - KAKUDAI_SCALE_MIN) / KAKUDAI_CNT_MAX;
    static constexpr int STOP_CNT_MAX = framesIn(0.5);
    static constexpr int FADEOUT_CNT_MAX = framesIn(0.3);
    static constexpr double ALPHA_ADD_TANNI = -1.0 / FADEOUT_CNT_MAX;

    /// Shows the points centred a little above the point; starts over if it is active.
    void _set(double points, int x, int y);
    void _del() { deactivate(); }
    void play_loop();
    int cnt() const { return cnt_; }

private:
    enum class Phase { Grow, Hold, Fade };

    void begin(Phase phase, int frames);
    void endPhase();

    PictureHolder number_{*this};
    Phase phase_ = Phase::Grow;
    FrameCounter phaseCnt_;
    int cnt_ = 0;
};

} // namespace lunvasso
