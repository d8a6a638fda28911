#pragma once

#include "field/FrameStepper.h"
#include "field/PandaRole.h"

namespace lunvasso {

/// A panda that clings to the carried one, or to another that clings. It trails below its carrier
/// until it is sent into the box. Carriers and targets last as long as the scene.
class PandaStick : public PandaRole {
public:
    PandaStick() : PandaRole("PandaStick") {}

    /// Place it first: it hangs on that side of the carrier on which it stands.
    void _set(int id, const DisplayObject& carrier);
    void _del();
    void play_loop();

    /// Null when it has no carrier; it then stays where it is.
    const DisplayObject* getStickTarget() const { return stickTarget; }
    void setStickTarget(const DisplayObject* carrier) { stickTarget = carrier; }

    /// From now on it is drawn into the target, where it earns its coins.
    void setKyuin(const DisplayObject& target) { kyuinTarget = &target; }
    bool isKyuin() const { return kyuinTarget != nullptr; }

private:
    FrameStepper frames_;
    const DisplayObject* stickTarget = nullptr;
    const DisplayObject* kyuinTarget = nullptr;
    Point stickTargetZurePoint; ///< Where it hangs, from the carrier.
};

} // namespace lunvasso
