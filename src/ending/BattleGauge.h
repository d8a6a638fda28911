#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

class TextField;

/// A bar and a figure for what is left of one side in the battle.
class BattleGauge : public Clip {
public:
    explicit BattleGauge(const ClipClass& layout);

    /// The value is kept between 0 and the maximum.
    void disp(int value, int valueMax);

private:
    Clip& _in = child<Clip>("_in");
    TextField& _text;
    const int GAUGE_WIDTH_MAX; ///< A full bar, as the layout draws it.
};

using PandaGauge = BattleGauge;
using KoaraGauge = BattleGauge;

} // namespace lunvasso
