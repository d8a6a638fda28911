#pragma once

#include "runtime/machine/Audio.h"

namespace lunvasso {

class Package;
struct OggFile;

/// What the audible and the silent audio have in common: sounds from the package, a limited number
/// of channels, and completions that wait for the gap between frames. It outlives its sounds.
class ChannelAudio : public Audio {
public:
    static constexpr std::size_t channelCount = 32;

    std::shared_ptr<Sound> load(const std::string& name) override;
    void deliverCompletions() override;

    /// A sound of this name has begun to play.
    Signal<const std::string&> started;

protected:
    class Playback : public SoundChannel {
    public:
        enum class State { Playing, Stopped, Finished };

        virtual State state() const = 0;
    };

    /// What is to be played. The offset lies within the length.
    struct Cue {
        std::shared_ptr<const OggFile> file; ///< Null for silent audio.
        double lengthMs = 0;
        double offsetMs = 0;
        double gain = 1;
    };

    enum class Needs { Samples, LengthsOnly };

    ChannelAudio(const Package& package, Needs needs) : package_(package), needs_(needs) {}

    virtual std::shared_ptr<Playback> begin(const Cue& cue) = 0;

private:
    class LoadedSound;

    std::shared_ptr<SoundChannel> play(const std::string& name, const Cue& cue);

    const Package& package_;
    Needs needs_;
    std::vector<std::shared_ptr<Playback>> playbacks_;
};

} // namespace lunvasso
