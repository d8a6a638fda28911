/*
 * Steps an effect's clip to its end, repeats it as asked and then frees it. started and ended run
 * once for each use, since _set refuses an active effect and _del a free one.
 */
#include "field/effects/TimelineEffects.h"

#include "field/FieldGeometry.h"

namespace lunvasso {

TimelineEffect::TimelineEffect(std::string_view className, int repeats)
    : FieldActor(className), repeats_(repeats)
{
}

bool TimelineEffect::_set(int x, int y)
{
    if (_isActive())
        return false;
    activate();
    setPosition(pointAt(x, y));
    repeatsDone_ = 0;
    frames_.start(steppedClip());
    started();
    return true;
}

bool TimelineEffect::_del()
{
    if (!deactivate())
        return false;
    ended();
    return true;
}

void TimelineEffect::play_loop()
{
    if (!_isActive() || !frames_.step())
        return;
    // Counts the extra runs: with repeats_ at 2 the timeline is shown three times.
    if (repeatsDone_++ < repeats_)
        frames_.rewind();
    else
        _del();
}

} // namespace lunvasso
