#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// The story's timeline. Where it holds and calls `waitForPress`, one press on it lets it go on.
class StoryClip : public Clip {
public:
    StoryClip();

    /// Stops for good: no press takes it up again.
    void abandon();

private:
    void waitForPress();

    Subscription press_;
};

} // namespace lunvasso
