#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// The points of the running fever. It comes up with the first of them.
class FeverPointBoard : public Clip {
public:
    FeverPointBoard();

    void _start() { _disp(0); }
    void _end() { hide(); }
    void _disp(double points);
};

} // namespace lunvasso
