/*
 * Lets the timeline wait for the player: waitForPress listens for one press, which resumes the
 * clip on the following frame.
 */
#include "ending/StoryClip.h"

namespace lunvasso {

StoryClip::StoryClip() : Clip("StoryClip")
{
    defineOperation("waitForPress", [this] { waitForPress(); });
}

void StoryClip::abandon()
{
    hold();
    press_.end();
}

void StoryClip::waitForPress()
{
    press_ = on(PointerEvent::press, [this](const PointerEvent&) {
        // Ended inside its own handler, so a second press cannot skip ahead.
        press_.end();
        playFrom(frame() + 1);
    });
}

} // namespace lunvasso
