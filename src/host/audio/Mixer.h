#pragma once

#include "host/audio/ChannelAudio.h"
#include "host/audio/OggStream.h"

#include <mutex>

namespace lunvasso {

/// Audio that can be heard: decodes the playing sounds as they are needed and adds them up. A sum
/// that is too loud is turned down for a moment instead of being clipped.
class Mixer : public ChannelAudio {
public:
    static constexpr int sampleRate = 44100;

    explicit Mixer(const Package& package) : ChannelAudio(package, Needs::Samples) {}

    /// Makes the next stretch of output. The only function that another thread may call.
    void mix(std::span<Sample> output);

private:
    class Voice;

    std::shared_ptr<Playback> begin(const Cue& cue) override;
    void limit(std::span<Sample> output);

    std::mutex arrivalsMutex_;
    std::vector<std::shared_ptr<Voice>> arrivals_; ///< Begun, and not yet taken up by mix().

    // The mixing thread's own.
    std::vector<std::shared_ptr<Voice>> voices_;
    float limiterGain_ = 1;
};

} // namespace lunvasso
