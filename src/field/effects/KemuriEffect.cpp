/*
 * Plays a puff of smoke by showing the frame its age counter gives; when that runs out, it returns
 * to frame 1 and hides.
 */
#include "field/effects/KemuriEffect.h"

#include "field/FieldGeometry.h"

namespace lunvasso {

void KemuriEffect::_set(int x, int y)
{
    activate();
    setPosition(pointAt(x, y));
    age_.reset();
}

void KemuriEffect::_del()
{
    holdAt(1);
    deactivate();
}

void KemuriEffect::play_loop()
{
    if (!_isActive())
        return;
    if (age_.tick())
        _del();
    else
        holdAt(age_.count());
}

} // namespace lunvasso
