/*
 * Compares the frames counted since the window began with a share of the nominal count, then the
 * time elapsed with the window's length.
 */
#include "shell/FrameRateGate.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"

namespace lunvasso {

void FrameRateGate::open(double share, double seconds)
{
    use_fps_ok_per = share;
    use_fps_ok_sec = seconds;
    restartWindow();
}

bool FrameRateGate::test(int nominalFps)
{
    // At 30 fps, 0.5 s and a share of 0.6, 15 * 0.6 = 9 frames must arrive within 500 ms.
    if (fpsCnt < toInt(nominalFps * use_fps_ok_sec) * use_fps_ok_per)
        return false;
    if (machine().clock.elapsedMs() - fpsCheckTime <= 1000 * use_fps_ok_sec)
        return true;
    restartWindow();
    return false;
}

void FrameRateGate::restartWindow()
{
    fpsCnt = 0;
    fpsCheckTime = machine().clock.elapsedMs();
}

} // namespace lunvasso
