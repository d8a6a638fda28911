#include "scene/hud/TwoDigits.h"

namespace lunvasso {

TwoDigits::TwoDigits(const Container& holder)
    : digit0(holder.child<Clip>("digit0")), digit1(holder.child<Clip>("digit1")),
      unitsX_(digit0.x())
{
}

void TwoDigits::show(int number)
{
    const bool hasTens = number >= 10;
    digit0.holdAt(number % 10 + 1);
    digit0.setX(hasTens ? unitsX_ : (unitsX_ + digit1.x()) / 2);
    digit0.show();
    digit1.holdAt(number / 10 % 10 + 1);
    digit1.setVisible(hasTens);
}

void TwoDigits::hide()
{
    digit0.setX(unitsX_);
    digit0.hide();
    digit1.hide();
}

} // namespace lunvasso
