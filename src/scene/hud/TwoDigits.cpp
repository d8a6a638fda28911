/*
 * Sets two digit clips by frame, and centres a lone digit.
 */
#include "scene/hud/TwoDigits.h"

namespace lunvasso {

TwoDigits::TwoDigits(const Container& holder)
    : digit0(holder.child<Clip>("digit0")),
      digit1(holder.child<Clip>("digit1")), digitStdPointArray{digit0.position(), digit1.position()}
{
}

void TwoDigits::show(int number)
{
    const bool hasTens = number >= 10;
    const auto& [units, tens] = digitStdPointArray;
    // For 47 the units go to frame 8 and the tens to frame 5; for 7 the tens are hidden.
    digit0.holdAt(number % 10 + 1);
    digit0.setX(hasTens ? units.x : (units.x + tens.x) / 2);
    digit0.show();
    digit1.holdAt(number / 10 % 10 + 1);
    digit1.setVisible(hasTens);
}

void TwoDigits::hide()
{
    digit0.setPosition(digitStdPointArray[0]);
    digit0.hide();
    digit1.hide();
}

} // namespace lunvasso
