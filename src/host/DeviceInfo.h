#pragma once

#include "host/HostOptions.h"
#include "runtime/machine/Device.h"

namespace lunvasso {

/// The version of this program, such as "1.1.0".
std::string programVersion();

/// The strings and the screen that the application is shown.
DeviceInfo describeDevice(const HostOptions& options);

} // namespace lunvasso
