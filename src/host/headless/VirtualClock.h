#pragma once

#include "runtime/display/Stage.h"
#include "runtime/machine/Clock.h"

#include <cmath>

namespace lunvasso {

/// Clocks that move only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(double startWallMs) : wallOffsetMs_(startWallMs) {}

    double wallMs() const override { return std::floor(wallOffsetMs_ + elapsedMs()); }
    double elapsedMs() const override
    {
        // Frames are counted, not added up, so that 22 of them are exactly a second.
        return passedMs_ + static_cast<double>(frames_) * 1000 / Stage::nominalFrameRate;
    }

    void passFrame() { ++frames_; }
    void pass(double milliseconds) { passedMs_ += milliseconds; }
    void shiftWall(double milliseconds) { wallOffsetMs_ += milliseconds; }

private:
    double wallOffsetMs_;
    double passedMs_ = 0;
    std::int64_t frames_ = 0;
};

} // namespace lunvasso
