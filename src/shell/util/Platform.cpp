#include "shell/util/Platform.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Device.h"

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

int wallSeconds()
{
    return toInt(machine().clock.wallMs() / 1000);
}

} // namespace lunvasso
