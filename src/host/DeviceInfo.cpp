#include "host/DeviceInfo.h"

#include <sys/utsname.h>

namespace lunvasso {
namespace {

std::string thisSystem()
{
    utsname system{};
    return uname(&system) == 0 ? system.sysname : "Unknown";
}

std::string systemName(DeviceKind kind)
{
    switch (kind) {
    case DeviceKind::Ios:
        return "iOS";
    case DeviceKind::Android:
        return "Android";
    case DeviceKind::Windows:
        return "Windows";
    case DeviceKind::ThisMachine:
        break;
    }
    return thisSystem();
}

/// Named like an address, and ending in a whole number after its last "/": that number is what the
/// maker's pages are told.
std::string runtimeVersion()
{
    return "lunvasso/runtime/" + std::to_string(LUNVASSO_VERSION_MAJOR);
}

} // namespace

std::string programVersion()
{
    return LUNVASSO_VERSION;
}

DeviceInfo describeDevice(const HostOptions& options)
{
    const std::string system = systemName(options.device);
    return {.manufacturer = system + " device",
            .operatingSystem = system,
            .runtimeVersion = runtimeVersion(),
            .screen = options.screen};
}

} // namespace lunvasso
