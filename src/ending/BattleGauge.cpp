/*
 * Draws a count as a figure and as a bar, scaled against the width the layout gave it.
 */
#include "ending/BattleGauge.h"

#include "runtime/Numbers.h"

namespace lunvasso {

BattleGauge::BattleGauge(std::string_view layout)
    : BattleBoard(layout), GAUGE_WIDTH_MAX(toInt(_in.width()))
{
}

void BattleGauge::disp(int value, int valueMax)
{
    // The maximum is fixed first, since clamp needs an upper bound that is not below 0. A value of
    // 150 out of 600 fills a quarter of the bar.
    valueMax = std::max(valueMax, 0);
    value = std::clamp(value, 0, valueMax);
    const double share = valueMax > 0 ? static_cast<double>(value) / valueMax : 0;
    _in.setWidth(share * GAUGE_WIDTH_MAX);
    _text.setText(std::to_string(value) + '/' + std::to_string(valueMax));
}

} // namespace lunvasso
