#pragma once

#include "runtime/Geometry.h"

#include <string>

namespace lunvasso {

struct DeviceInfo {
    std::string manufacturer;    ///< Contains "iOS" or "Android" on those devices.
    std::string operatingSystem; ///< Contains "Windows" on that system.
    std::string runtimeVersion;
    Size screen; ///< Pixels.
};

/// What the device is, and the few things that the application may ask it to do.
class Device {
public:
    virtual ~Device() = default;

    virtual const DeviceInfo& info() const = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// Mixes our sound with that of other applications.
    virtual void useAmbientAudio() = 0;
    /// Opens an http or https address in the system browser; false for any other, or on failure.
    virtual bool openInBrowser(const std::string& address) = 0;
};

} // namespace lunvasso
