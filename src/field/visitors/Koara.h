#pragma once

#include "field/visitors/Visitor.h"

namespace lunvasso {

/// The koala, who comes out of the bushes for the tutorial and whenever a golden panda's time is
/// over. It gives nothing.
class Koara : public Visitor {
public:
    enum Stat { STAT_TOUJOU = 1, STAT_HIDE = 3 };

    Koara();

    /// Comes out from the start, whatever it was doing.
    void _set();
    /// Retreats, if it is out.
    void _del();
    /// The end of the retreat.
    void _del2() { deactivate(); }
};

} // namespace lunvasso
