/*
 * Pops up fever points in three phases: growing from half size, holding at 1.3 and fading out. One
 * counter is restarted for each phase; play_loop animates until it runs out, then endPhase begins
 * the next phase or frees the actor.
 */
#include "field/effects/FeverPointEffect.h"

#include "field/FieldGeometry.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace lunvasso {

namespace {

constexpr int heightAbovePoint = 40;
constexpr double tiltDegrees = 7;

} // namespace

void FeverPointEffect::_set(double points, int x, int y)
{
    number_.show(app().bitmapDataMaster->getFeverPointEffBitmapData(points));
    activate();
    setPosition(pointAt(x, y - heightAbovePoint));
    setScale(KAKUDAI_SCALE_MIN);
    setAlpha(1);
    setRotation(MyUtil::xGetRandom(0, 1) == 0 ? tiltDegrees : -tiltDegrees);
    cnt_ = 0;
    begin(Phase::Grow, KAKUDAI_CNT_MAX);
}

void FeverPointEffect::play_loop()
{
    if (!_isActive())
        return;
    ++cnt_;
    // The tick that ends a phase takes no animation step, so the exact end value has to come from
    // endPhase or the next _set.
    if (phaseCnt_.tick())
        endPhase();
    else if (phase_ == Phase::Grow)
        setScale(scaleX() + KAKUDAI_ADD_TANNI);
    else if (phase_ == Phase::Fade)
        setAlpha(alpha() + ALPHA_ADD_TANNI);
}

void FeverPointEffect::begin(Phase phase, int frames)
{
    phase_ = phase;
    phaseCnt_.restart(frames);
}

void FeverPointEffect::endPhase()
{
    switch (phase_) {
    case Phase::Grow:
        // Growth heads for 1.8, so this snaps the number back to 1.3 and makes it seem to bounce.
        setScale(KAKUDAI_SCALE_DEFAULT);
        return begin(Phase::Hold, STOP_CNT_MAX);
    case Phase::Hold:
        return begin(Phase::Fade, FADEOUT_CNT_MAX);
    case Phase::Fade:
        return _del();
    }
}

} // namespace lunvasso
