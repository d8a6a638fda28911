/*
 * Lets a leaf fall at a steady speed while it turns at a random rate, fading over the last
 * stretch.
 */
#include "field/effects/SasaEffect.h"

#include "field/FieldGeometry.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace lunvasso {

void SasaEffect::_init(Main& main, FieldHost& scene)
{
    FieldActor::_init(main, scene);
    setImage(main.bitmapDataMaster->sasaEffect());
}

void SasaEffect::_set(int x, int y)
{
    activate();
    centreOn(pointAt(x, y));
    setAlpha(ALPHA_DEFAULT);
    cnt_ = 0;
    // Tenths of a degree, from -5 to 5; at 0 the leaf falls without turning.
    rotateTanni = MyUtil::xGetRandom(-50, 50) / 10.0;
}

void SasaEffect::play_loop()
{
    if (!_isActive())
        return;
    ++cnt_;
    if (y() >= DEL_END_Y)
        return _del();
    // From 400 to 550 at 5 units a frame makes 30 steps, each taking off 1/30.
    if (y() >= DEL_START_Y)
        setAlpha(alpha() + ALPHA_ADD_TANNI);
    // Keeps the angle between -180 and 180: 178 plus 5 becomes -177.
    setRotation(std::remainder(rotation() + rotateTanni, 360));
    moveBy({0, SPEED_MOVE});
}

} // namespace lunvasso
