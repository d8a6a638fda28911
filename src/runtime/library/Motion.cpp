/*
 * Plays a declared motion by combining its transform at each frame with where the target stood at
 * the start.
 */
#include "runtime/library/Motion.h"

#include "runtime/Runtime.h"
#include "runtime/display/DisplayObject.h"

namespace lunvasso {

namespace {

Transform movedFrom(const Transform& home, const Transform& motion)
{
    return {home.x + motion.x,
            home.y + motion.y,
            home.scaleX * motion.scaleX,
            home.scaleY * motion.scaleY,
            home.rotation + motion.rotation,
            home.skew + motion.skew,
            home.pivot};
}

} // namespace

Subscription Motion::playOn(DisplayObject& target) const
{
    const Rect bounds = target.localBounds();
    Transform home = target.transform();
    // With bounds from x 10, 40 wide, an anchor of 0.5 gives pivot 30.
    home.pivot = {bounds.x + bounds.width * anchor.x, bounds.y + bounds.height * anchor.y};

    // Holds the target weakly, so playing does not keep it alive.
    auto showNextFrame = [this, home, object = target.weak_from_this(), frame = 0]() mutable {
        if (const auto alive = object.lock(); alive && frame < frameCount)
            alive->setTransform(movedFrom(home, tracks.at(++frame)));
    };
    // Runs before the move, so the subscribed copy continues from frame 1.
    showNextFrame();
    return runtime().everyFrame.subscribe(std::move(showNextFrame));
}

} // namespace lunvasso
