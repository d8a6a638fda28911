/*
 * Trails a panda behind its carrier at a random hanging offset, or draws it into the box once a
 * target is set. The target takes precedence over the carrier in play_loop, and _set clears it so
 * that a reused actor starts out trailing.
 */
#include "field/air/PandaStick.h"

#include "field/FieldGeometry.h"
#include "shell/MyUtil.h"

namespace lunvasso {

namespace {

constexpr double followShare = 0.25; ///< Of the gap, each frame.

Point drawHangingOffset(bool onTheLeft)
{
    const int x = onTheLeft ? MyUtil::xGetRandom(-25, 0) : MyUtil::xGetRandom(1, 24);
    return pointAt(x, MyUtil::xGetRandom(20, 45));
}

} // namespace

void PandaStick::_set(int id, const DisplayObject& carrier)
{
    frames_.start(takeOn(id));
    stickTarget = &carrier;
    kyuinTarget = nullptr;
    // Equal x counts as the right side, which is not mirrored.
    const bool onTheLeft = carrier.x() > x();
    stickTargetZurePoint = drawHangingOffset(onTheLeft);
    setScaleX(onTheLeft ? -1 : 1);
}

void PandaStick::_del()
{
    putAway();
    stickTarget = nullptr;
}

void PandaStick::play_loop()
{
    if (!_isActive())
        return;
    frames_.stepLooping();
    if (kyuinTarget) {
        // The gap is cut to whole units first: 2.9 counts as 2 and moves 0.8 more, while 1.9
        // counts as 1 and has arrived.
        if (stepIntoBox(wholePoint(kyuinTarget->position() - position())))
            _del();
    } else if (stickTarget) {
        moveBy((stickTarget->position() + stickTargetZurePoint - position()) * followShare);
    }
}

} // namespace lunvasso
