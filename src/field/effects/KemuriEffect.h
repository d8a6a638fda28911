#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Clip.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// A puff of smoke beside the box panda.
class KemuriEffect : public FieldActor<Clip> {
public:
    KemuriEffect() : FieldActor("KemuriEffect") {}

    /// Starts over if it is active.
    void _set(int x, int y);
    void _del();
    void play_loop();
    int cnt() const { return age_.count(); }

private:
    FrameCounter age_{frameCount()};
};

} // namespace lunvasso
