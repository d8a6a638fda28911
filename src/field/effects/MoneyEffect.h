#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Bitmap.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// An amount of coins that rises from the box until the scene tells it to fade.
class MoneyEffect : public FieldActor<Bitmap> {
public:
    static constexpr int STAT_FADEOUT = 2;
    static constexpr double SPEED_MOVE = -2.5;
    static constexpr int FADEOUT_CNT_MAX = framesIn(1);
    static constexpr double ALPHA_ADD_TANNI = -1.0 / FADEOUT_CNT_MAX;

    /// Shows the amount centred a little above the point. Its own position is its top left corner.
    void _set(double amount, int x, int y);
    /// Does nothing when it is free or fading already.
    void setFadeout();
    /// Also tells the scene.
    void _del();
    void play_loop();
    int cnt() const { return cnt_; }

private:
    FrameCounter fade_{FADEOUT_CNT_MAX};
    int cnt_ = 0;
};

} // namespace lunvasso
