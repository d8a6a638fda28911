#pragma once

#include "host/audio/Mixer.h"

namespace lunvasso {

/// A mixer that plays on the machine's audio device.
class Speakers : public Mixer {
public:
    /// Null when the machine has no audio device to give.
    static std::unique_ptr<Speakers> open(const Package& package);
    ~Speakers() override;

    /// Gives the device back, and all sounds stand still. A device that is only paused is still fed
    /// with silence, forty times a second.
    void switchOff();
    /// Takes the device again. If it has gone meanwhile, the sounds run on unheard.
    void switchOn();

private:
    explicit Speakers(const Package& package) : Mixer(package) {}

    /// A null driver is the machine's usual one.
    bool connect(const char* driver);
};

} // namespace lunvasso
