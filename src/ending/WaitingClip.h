#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// A clip that rests on frame 1, plays its entrance and then holds until the player answers.
class WaitingClip : public Clip {
public:
    using Clip::Clip;

    /// Whether it has made its entrance and waits.
    bool stopFlg() const { return !isPlaying() && frame() > 1; }
};

} // namespace lunvasso
