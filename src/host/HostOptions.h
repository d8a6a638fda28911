#pragma once

#include "runtime/Geometry.h"
#include "runtime/Value.h"

#include <cstdint>
#include <filesystem>

namespace lunvasso {

/// Which kind of device the application is told that it runs on.
enum class DeviceKind { ThisMachine, Ios, Android, Windows };

/// What a host is built from.
struct HostOptions {
    std::filesystem::path dataDir; ///< Empty: the user's data folder.
    std::filesystem::path assets;  ///< Empty: those that came with the program.
    Size screen{640, 1120};        ///< Pixels.
    DeviceKind device = DeviceKind::ThisMachine;
    std::filesystem::path configFile; ///< JSON whose keys override the package's settings.
    Value::Object settings;           ///< These override both.

    // The headless host only.

    std::uint64_t seed = 1;
    double startClockMs = 1'700'000'000'000; ///< Since the epoch.
    bool drawEveryFrame = false;
};

} // namespace lunvasso
