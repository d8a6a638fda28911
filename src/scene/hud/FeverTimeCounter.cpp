/*
 * Turns the frames that remain into whole seconds, and rings once as each of the last few comes
 * up.
 */
#include "scene/hud/FeverTimeCounter.h"

#include "shell/Main.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

namespace {

constexpr int lastSeconds = 3;

} // namespace

FeverTimeCounter::FeverTimeCounter() : Clip("FeverTimeCounter")
{
    ignorePointer();
}

void FeverTimeCounter::_start()
{
    show();
    digits_.hide();
}

void FeverTimeCounter::_disp(int count, int max)
{
    // Rounds up: with one frame left it gives 1, and 0 comes only when count reaches max.
    const int seconds = (max - count + Main::DEFALT_FPS - 1) / Main::DEFALT_FPS;
    digits_.show(seconds);
    if (seconds >= 1 && seconds <= lastSeconds && seconds != prevCnt) {
        Main::getInstance().soundMaster->playSE(SoundMaster::SE_FeverCnt);
        child<Clip>("clock_mc").playFrom("FRAME_RING");
    }
    prevCnt = seconds;
}

} // namespace lunvasso
