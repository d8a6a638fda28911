#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

/// The backdrop, whose clouds drift to the left without end.
class Haikei : public Clip {
public:
    static constexpr double cloudStep = 0.5;
    static constexpr double cloudPeriod = 880;

    Haikei() : Clip("Haikei") {}

    void play_loop() { cloud_mc.setX(cloud_mc.x() > -cloudPeriod ? cloud_mc.x() - cloudStep : 0); }

private:
    DisplayObject& cloud_mc = child("cloud_mc");
};

} // namespace lunvasso
