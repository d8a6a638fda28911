/*
 * Shows progress by sliding a bar of constant width, not by scaling it.
 */
#include "scene/hud/ToujouGauge.h"

#include "runtime/Numbers.h"
#include "state/Pro.h"

namespace lunvasso {

ToujouGauge::ToujouGauge()
    : Clip("ToujouGauge"), GAUGE_WIDTH_MAX(toInt(_in.width())), gaugeStdX(toInt(_in.x()))
{
    ignorePointer();
}

void ToujouGauge::disp(int toujouPoint)
{
    constexpr double perLevel = Pro::TOUJOU_POINT_PER_LV_NUM;
    const int level = Pro::getToujouLv(toujouPoint);
    const double filled =
        level >= Pro::TOUJOU_LV_NUM ? 1 : std::fmod(toujouPoint, perLevel) / perLevel;
    // With a width of 200, empty puts the bar 200 left of its layout place, half full 100, and
    // full exactly on it.
    _in.setX(gaugeStdX - GAUGE_WIDTH_MAX + filled * GAUGE_WIDTH_MAX);
    _in.holdAt(level + 1);
    sitaji.holdAt(level + 1);

    const int shownLevel = std::min(level + 1, Pro::TOUJOU_LV_NUM);
    toujouLv_text.setText(std::to_string(shownLevel));
    toujouLvText_mc.holdAt(shownLevel);
}

} // namespace lunvasso
