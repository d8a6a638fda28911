#pragma once

#include "host/audio/ChannelAudio.h"

namespace lunvasso {

class Clock;

/// Audio that plays nothing but keeps time: positions and completions follow the run-time clock.
class SilentAudio : public ChannelAudio {
public:
    SilentAudio(const Package& package, const Clock& clock)
        : ChannelAudio(package, Needs::LengthsOnly), clock_(clock)
    {
    }

private:
    class TimedPlayback;

    std::shared_ptr<Playback> begin(const Cue& cue) override;

    const Clock& clock_;
};

} // namespace lunvasso
