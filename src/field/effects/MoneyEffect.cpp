/*
 * Raises an amount of coins for as long as it is active, and fades it only after setFadeout. The
 * rise goes on during the fade, whose end leads to _del and so to the scene.
 */
#include "field/effects/MoneyEffect.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"

namespace lunvasso {

namespace {

constexpr int heightAbovePoint = 40;

} // namespace

void MoneyEffect::_set(double amount, int x, int y)
{
    setImage(app().bitmapDataMaster->getMoneyEffBitmapData(amount));
    activate();
    centreOn(pointAt(x, y - heightAbovePoint));
    setAlpha(1);
    cnt_ = 0;
}

void MoneyEffect::setFadeout()
{
    // Without this test a second call would restart the fade and put off its end.
    if (stat() != STAT_ACTIVE)
        return;
    activate(STAT_FADEOUT);
    fade_.reset();
    setAlpha(1);
}

void MoneyEffect::_del()
{
    // Freed first, so the scene already finds it inactive when it is told.
    deactivate();
    scene().call_delMoneyEffect(*this);
}

void MoneyEffect::play_loop()
{
    if (!_isActive())
        return;
    moveBy({0, SPEED_MOVE});
    ++cnt_;
    if (stat() != STAT_FADEOUT)
        return;
    if (fade_.tick())
        _del();
    else
        setAlpha(alpha() + ALPHA_ADD_TANNI);
}

} // namespace lunvasso
