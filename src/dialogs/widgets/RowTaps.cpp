/*
 * Follows one press at a time for all the watched controls: the press notes its control and height
 * and restarts the count, and the release is judged against them.
 */
#include "dialogs/widgets/RowTaps.h"

#include "shell/MyClickManager.h"

#include <utility>

namespace lunvasso {

void RowTaps::watch(MyClickManager& clicks, DisplayObject& control, std::function<void()> onTap)
{
    const auto press = [this, &control](const PointerEvent& event) {
        tapDownCnt.reset();
        pressedY_ = toInt(event.stage.y);
        pressed_ = &control;
        tapDownFlg = true;
    };
    const auto release = [this, &control, onTap = std::move(onTap)](const PointerEvent& event) {
        if (endsTap(control, event.stage.y))
            onTap();
    };
    clicks.addEventListenerDownUp(control, press, release);
}

void RowTaps::play_loop()
{
    if (tapDownFlg && tapDownCnt.tick())
        tapDownFlg = false;
}

bool RowTaps::endsTap(const DisplayObject& control, double touchY)
{
    // The exchange stands first so that every release uses up the press, even one that is no tap.
    // After a press at height 100, a release at 109 is a tap and one at 110 is not.
    return std::exchange(tapDownFlg, false) && pressed_ == &control &&
           std::abs(touchY - pressedY_) < TAP_DISTANCE;
}

} // namespace lunvasso
