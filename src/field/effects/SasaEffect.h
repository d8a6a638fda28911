#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Bitmap.h"

namespace lunvasso {

/// A bamboo leaf that tumbles down behind the trees and fades before it reaches the ground.
class SasaEffect : public FieldActor<Bitmap> {
public:
    static constexpr double SPEED_MOVE = 5;
    static constexpr double DEL_START_Y = 400;
    static constexpr double DEL_END_Y = 550;
    static constexpr double ALPHA_DEFAULT = 1;
    static constexpr double ALPHA_ADD_TANNI = -1 / ((DEL_END_Y - DEL_START_Y) / SPEED_MOVE);

    void _init(Main& main, FieldHost& scene);
    /// Starts over if it is active. It keeps the angle that it had.
    void _set(int x, int y);
    void _del() { deactivate(); }
    void play_loop();
    int cnt() const { return cnt_; }

private:
    double rotateTanni = 0; ///< Degrees a frame.
    int cnt_ = 0;
};

} // namespace lunvasso
