#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// Moves a held clip one frame per step, so that it pauses whenever the field does. The clip must
/// last until the next start.
class FrameStepper {
public:
    /// Shows frame 1, as the first step will. The last frame stays for `extraSteps` more steps.
    void start(Clip& clip, int extraSteps = 0)
    {
        clip_ = &clip;
        cntMax = clip.frameCount() + extraSteps;
        rewind();
        clip.holdAt(cnt);
    }
    void skipToEnd()
    {
        cnt = cntMax;
        clip_->holdAt(cnt);
    }
    /// The next step shows frame 1.
    void rewind() { cnt = 1; }

    /// Shows the next frame. True when that is the last, which further steps show again.
    bool step()
    {
        clip_->holdAt(cnt);
        if (cnt == cntMax)
            return true;
        ++cnt;
        return false;
    }
    void stepLooping()
    {
        if (step())
            rewind();
    }

private:
    Clip* clip_ = nullptr;
    int cnt = 1;
    int cntMax = 1;
};

} // namespace lunvasso
