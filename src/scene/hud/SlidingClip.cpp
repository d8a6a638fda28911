/*
 * Moves a clip between two places with four states. _open and _close only set the direction, and
 * play_loop does the gliding and settles the state on arrival. initSlide has to come first.
 */
#include "scene/hud/SlidingClip.h"

#include "runtime/Numbers.h"
#include "scene/Glide.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace lunvasso {

SlidingClip::SlidingClip(std::string_view layout, Axis axis) : Clip(layout), axis_(axis)
{
    hide();
}

void SlidingClip::initSlide(Main& main, double closedPlace)
{
    main_ = &main;
    // Must be read before call_closed moves the clip away.
    openedStd = toInt(place());
    closedStd = toInt(closedPlace);
    call_closed();
}

void SlidingClip::_open()
{
    stat_ = STAT_OPENING;
    show();
}

void SlidingClip::_close()
{
    stat_ = STAT_CLOSING;
    show();
}

void SlidingClip::play_loop()
{
    if (stat_ == STAT_OPENING && glideTo(openedStd))
        stat_ = STAT_OPENED;
    else if (stat_ == STAT_CLOSING && glideTo(closedStd))
        call_closed();
}

void SlidingClip::_remove()
{
    app().myClickManager->removeEventListenerAll(*this);
}

/// True once it has arrived.
bool SlidingClip::glideTo(int target)
{
    const auto next = aFifthToward<double>(target, place());
    // Steps that take a share of the rest would only creep closer, so a rest below 1 counts as
    // arrival.
    const bool arrived = std::abs(target - next) < 1;
    setPlace(arrived ? target : next);
    return arrived;
}

void SlidingClip::call_closed()
{
    stat_ = STAT_CLOSED;
    setPlace(closedStd);
    hide();
}

} // namespace lunvasso
