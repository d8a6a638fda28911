#pragma once

#include "runtime/Numbers.h"

namespace lunvasso {

inline constexpr int framesPerSecond = 22;

/// A duration in whole frames, cut.
constexpr int framesIn(double seconds)
{
    return toInt(framesPerSecond * seconds);
}

/// Counts frames up to a limit and acts on the frame after it, so a phase with the limit N lasts
/// N + 1 frames.
class FrameCounter {
public:
    constexpr explicit FrameCounter(int limit = 0) : limit_(limit) {}

    /// Counts one frame while below the limit. At the limit it answers true and starts over.
    constexpr bool tick()
    {
        if (count_ < limit_) {
            ++count_;
            return false;
        }
        count_ = 0;
        return true;
    }

    constexpr void reset() { count_ = 0; }
    /// Starts over with another limit.
    constexpr void restart(int limit) { *this = FrameCounter(limit); }

    constexpr int count() const { return count_; }
    constexpr int limit() const { return limit_; }

private:
    int limit_;
    int count_ = 0;
};

} // namespace lunvasso
