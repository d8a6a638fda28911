#pragma once

#include "shell/util/FrameCounter.h"

#include <functional>

namespace lunvasso {

class DisplayObject;
class MyClickManager;

/// Tells a tap on the controls of one list row from the start of a drag or a resting finger: a tap
/// is released soon, on the control that was pressed, at nearly the same height.
class RowTaps {
public:
    static constexpr int TAP_DOWN_CNT_MAX = framesIn(0.2);
    /// A release this far above or below the press is no tap.
    static constexpr int TAP_DISTANCE = 10;

    void watch(MyClickManager& clicks, DisplayObject& control, std::function<void()> onTap);
    /// Once a frame: lets a press grow old.
    void play_loop();

private:
    bool endsTap(const DisplayObject& control, double touchY);

    bool tapDownFlg = false;
    FrameCounter tapDownCnt{TAP_DOWN_CNT_MAX};
    int pressedY_ = 0;
    const DisplayObject* pressed_ = nullptr;
};

} // namespace lunvasso
