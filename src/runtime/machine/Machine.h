#pragma once

namespace lunvasso {

class Audio;
class Clock;
class Console;
class Device;
class FileSystem;
class Graphics;
class Http;
class LocalStores;
class Package;
class RandomSource;
class Settings;

/// All that the application knows of the machine. The host owns each piece, and they outlive the
/// runtime.
struct Machine {
    const Settings& settings;
    const Package& package;
    const Clock& clock;
    RandomSource& random;
    Console& console;
    Device& device;
    Graphics& graphics;
    Audio& audio;
    FileSystem& files;
    LocalStores& localStores;
    Http& http;
};

} // namespace lunvasso
