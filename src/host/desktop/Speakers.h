#pragma once

#include "host/audio/Mixer.h"

namespace lunvasso {

/// A mixer that plays on the machine's audio device.
class Speakers : public Mixer {
public:
    /// Null when the machine has no audio device to give.
    static std::unique_ptr<Speakers> open(const Package& package);
    ~Speakers() override;

private:
    explicit Speakers(const Package& package);

    std::uint32_t device_ = 0;
};

} // namespace lunvasso
