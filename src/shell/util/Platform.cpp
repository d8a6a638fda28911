/*
 * Answers from the machine's device record and clock, and keeps no state of its own. The system
 * checks look for a substring, iOS and Android in the manufacturer and Windows in the operating
 * system.
 */
#include "shell/util/Platform.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Device.h"

#include <cmath>

namespace lunvasso {

bool isIos()
{
    return machine().device.info().manufacturer.find("iOS") != std::string::npos;
}

bool isAndroid()
{
    return machine().device.info().manufacturer.find("Android") != std::string::npos;
}

bool isWindows()
{
    return machine().device.info().operatingSystem.find("Windows") != std::string::npos;
}

Size visibleSize()
{
    Size visible = Stage::size;
    if (isWindows())
        return visible;
    const Size screen = machine().device.info().screen;
    const double screenShape = screen.height / screen.width;
    const double stageShape = visible.height / visible.width;
    // At most one side grows: a stage of 640 by 960 on a screen of 1080 by 2160 has shapes 1.5 and
    // 2, so the height becomes 1280.
    if (screenShape < stageShape)
        visible.width = toInt(screen.width / screen.height * visible.height);
    else if (screenShape > stageShape)
        visible.height = toInt(screenShape * visible.width);
    return visible;
}

double wallClockSeconds()
{
    return std::trunc(machine().clock.wallMs() / 1000);
}

int wallSeconds()
{
    return toInt(wallClockSeconds());
}

} // namespace lunvasso
