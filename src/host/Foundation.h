#pragma once

#include "host/HostOptions.h"
#include "host/graphics/Renderer.h"
#include "runtime/Settings.h"
#include "runtime/machine/Package.h"

namespace lunvasso {

class Audio;
class Clock;
class Console;
class DataFolder;
class Device;
class FileSystem;
class Http;
class LocalStores;
class RandomSource;
class Runtime;

/// Pieces to use in place of a host's own. One that is left null is not replaced.
struct Substitutes {
    std::shared_ptr<const Package> package;
    std::shared_ptr<FileSystem> files; ///< The local stores are kept in it too.
    std::shared_ptr<LocalStores> localStores;
    std::shared_ptr<Http> http;
    std::shared_ptr<RandomSource> random;
    std::shared_ptr<Audio> audio;
};

/// What both hosts stand on: the package, the settings, the renderer, the storage and the network.
/// Building it only reads; the data folder is not touched until it is held.
class Foundation {
public:
    /// The pieces in which the hosts differ. They must outlive the runtime.
    struct Surroundings {
        const Clock& clock;
        RandomSource& random;
        Console& console;
        Device& device;
        Audio& audio;
    };

    /// Throws an error of one line when the settings cannot be read.
    explicit Foundation(const HostOptions& options, Substitutes substitutes = {});
    ~Foundation();

    const Package& package() const { return *pieces_.package; }

    /// Throws an error of one line when the folder cannot be used or another game holds it.
    void holdDataFolder();
    /// Holds the data folder and makes the runtime, which must end before this object does.
    std::unique_ptr<Runtime> start(const Surroundings& surroundings);
    /// Draws what the runtime's stage shows, fitted to the target.
    void draw(Runtime& runtime, const PixelView& target, Finish finish = Finish::Quick);

private:
    std::filesystem::path dataDir_;
    std::unique_ptr<DataFolder> dataFolder_;
    Substitutes pieces_;
    Settings settings_;
    Renderer renderer_;
    DrawList drawList_;
};

} // namespace lunvasso
