#pragma once

#include "scene/hud/TwoDigits.h"

namespace lunvasso {

/// The seconds of fever time that are left. It beeps at 3, 2 and 1.
class FeverTimeCounter : public Clip {
public:
    FeverTimeCounter();

    /// Shows it, still without a number.
    void _start();
    void _end() { hide(); }
    /// Both in frames.
    void _disp(int count, int max);

private:
    TwoDigits digits_{*this};
    int prevCnt = 0;
};

} // namespace lunvasso
