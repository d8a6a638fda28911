/*
 * Gives each cue a playback that holds no sound, only the cue and the moments at which it began
 * and stopped; position and state are worked out from the clock when asked for.
 */
#include "host/audio/SilentAudio.h"

#include "runtime/machine/Clock.h"

#include <optional>

namespace lunvasso {

class SilentAudio::TimedPlayback : public Playback {
public:
    TimedPlayback(const Clock& clock, const Cue& cue)
        : clock_(clock), cue_(cue), beganMs_(clock.elapsedMs())
    {
    }

    double positionMs() const override
    {
        const double playedMs = stoppedMs_.value_or(clock_.elapsedMs()) - beganMs_;
        // A cue of 3000 ms begun at offset 500 stands at 1500 after one second, and at 3000 from
        // 2.5 seconds on.
        return std::min(cue_.offsetMs + playedMs, cue_.lengthMs);
    }
    double gain() const override { return cue_.gain; }
    void setGain(double gain) override { cue_.gain = gain; }
    // A second stop keeps the first moment, so the position stays put.
    void stop() override { stoppedMs_ = stoppedMs_.value_or(clock_.elapsedMs()); }

    State state() const override
    {
        if (stoppedMs_)
            return State::Stopped;
        return positionMs() < cue_.lengthMs ? State::Playing : State::Finished;
    }

private:
    const Clock& clock_;
    Cue cue_;
    double beganMs_;
    std::optional<double> stoppedMs_;
};

std::shared_ptr<ChannelAudio::Playback> SilentAudio::begin(const Cue& cue)
{
    return std::make_shared<TimedPlayback>(clock_, cue);
}

} // namespace lunvasso
