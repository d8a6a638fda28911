#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// The points of the running fever. It comes up with the first of them.
class FeverPointBoard : public Clip {
public:
    FeverPointBoard();

    void _start(double points) { _disp(points); }
    void _end() { hide(); }
    void _disp(double points);
};

} // namespace lunvasso
