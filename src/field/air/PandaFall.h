#pragma once

#include "field/FrameStepper.h"
#include "field/PandaRole.h"

namespace lunvasso {

/// A panda knocked out of a tree. It falls straight down to its landing line, where it hands itself
/// back to the scene.
class PandaFall : public PandaRole {
public:
    PandaFall() : PandaRole("PandaFall") {}

    void _set(int id, int x, int y, int landingY);
    void _del();
    void play_loop();

private:
    void land();

    FrameStepper frames_;
    int landingY_ = 0;
};

} // namespace lunvasso
