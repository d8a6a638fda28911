#pragma once

#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

/// One play of a sound. Dropping it lets the sound play on to its end, unfollowed.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// Counted from the beginning of the asset, not from the start offset.
    virtual double positionMs() const = 0;
    virtual double gain() const = 0;
    virtual void setGain(double gain) = 0;
    virtual void stop() = 0;

    /// Sent between frames, when the end of the asset was reached and not after stop(). A listener
    /// may drop the channel.
    Signal<> completed;
};

class Sound {
public:
    virtual ~Sound() = default;

    virtual double lengthMs() const = 0;
    /// Plays once. Null when no channel is free. A gain of 1 is the asset's own level.
    virtual std::shared_ptr<SoundChannel> play(double offsetMs, double gain) = 0;
};

class Audio {
public:
    virtual ~Audio() = default;

    /// The package's "sound/<name>.ogg". Throws an error that names a missing or malformed file.
    virtual std::shared_ptr<Sound> load(const std::string& name) = 0;
    /// Sends the completions that are due. The runtime calls it between frames.
    virtual void deliverCompletions() = 0;
};

} // namespace lunvasso
