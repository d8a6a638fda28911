#pragma once

#include "ending/BattleBoard.h"

namespace lunvasso {

/// A bar and a figure for what is left of one side in the battle.
class BattleGauge : public BattleBoard {
public:
    /// The value is kept between 0 and the maximum.
    void disp(int value, int valueMax);

protected:
    explicit BattleGauge(std::string_view layout);

private:
    Clip& _in = child<Clip>("_in");
    const int GAUGE_WIDTH_MAX; ///< A full bar, as the layout draws it.
};

/// The pandas still to be sent, of all that were collected.
class PandaGauge : public BattleGauge {
public:
    PandaGauge() : BattleGauge("PandaGauge") {}
};

/// The koalas still in the forest.
class KoaraGauge : public BattleGauge {
public:
    KoaraGauge() : BattleGauge("KoaraGauge") {}
};

} // namespace lunvasso
