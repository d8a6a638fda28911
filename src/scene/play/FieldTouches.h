#pragma once

#include "runtime/Geometry.h"
#include "runtime/Signal.h"
#include "scene/SceneMember.h"

namespace lunvasso {

/// The finger on the field. Nothing there takes presses by itself: one area hears them all, and
/// they are offered to the ground, the forest and the balloon in turn.
class FieldTouches : SceneMember {
public:
    using SceneMember::SceneMember;

    void _start();
    void _remove() { listeners_.clear(); }

private:
    void _tapDown(Point touch);
    void _tapMove(Point touch);
    void _tapUp();
    void _sceneMouseUp() { _tapUp(); }

    std::vector<Subscription> listeners_;
    bool _tapDownFlg = false;
};

} // namespace lunvasso
