#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace lunvasso {

class Package;

/// The level of both speakers at one instant; full scale is -1 to 1.
struct Sample {
    float left = 0;
    float right = 0;
};

/// A sound file as it is stored. Decoded, it would take ten times the memory.
struct OggFile {
    /// The package's "sound/<name>.ogg". Throws an error that names a missing file.
    static std::shared_ptr<const OggFile> load(const Package& package, const std::string& name);

    std::string path;
    std::string bytes;
};

/// Decodes an Ogg Vorbis file piece by piece. Opening it reads the headers only.
class OggStream {
public:
    /// Throws an error that names a malformed file.
    explicit OggStream(std::shared_ptr<const OggFile> file);
    ~OggStream();

    int sampleRate() const;
    double lengthMs() const;

    /// A place beyond either end means that end.
    void seek(double positionMs);
    /// Fills the start of `samples` and returns how many; 0 at the end. Mono goes to both speakers.
    std::size_t read(std::span<Sample> samples);

private:
    struct Decoder;
    std::unique_ptr<Decoder> decoder_;
};

} // namespace lunvasso
