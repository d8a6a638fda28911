#include "shell/FrameRateGate.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"

namespace lunvasso {

void FrameRateGate::open(Rule rule)
{
    rule_ = rule;
    restartWindow();
}

bool FrameRateGate::test(int nominalFps)
{
    if (fpsCnt < toInt(nominalFps * rule_.seconds) * rule_.share)
        return false;
    if (machine().clock.elapsedMs() - fpsCheckTime <= 1000 * rule_.seconds)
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
