#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace lunvasso {

/// The footer's gauge of the appearance points: their level, and a bar that slides into its track
/// as the next level nears. Bar and track have a colour for each level.
class ToujouGauge : public Clip {
public:
    ToujouGauge();

    void disp(int toujouPoint);

private:
    Clip& _in = child<Clip>("_in");
    Clip& sitaji = child<Clip>("sitaji");
    TextField& toujouLv_text = child<TextField>("toujouLv_text");
    Clip& toujouLvText_mc = child<Clip>("toujouLvText_mc");
    const int GAUGE_WIDTH_MAX;
    const int gaugeStdX;
};

} // namespace lunvasso
