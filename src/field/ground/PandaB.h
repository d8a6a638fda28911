#pragma once

#include "field/PandaRole.h"
#include "field/ground/ActList.h"
#include "field/ground/SasaForager.h"

namespace lunvasso {

/// A panda on the ground layer. It lands with a roll, follows its act pattern, goes after bamboo,
/// and at last is drawn into the box. The same class carries a panda that the player lets go.
class PandaB : public PandaRole {
public:
    PandaB() : PandaRole("PandaB") {}

    void _init(Main& main, FieldHost& scene, const CharaField2& ground);
    /// False while it is active. A restored panda faces either way and starts its pattern at once;
    /// any other waits in its first pose for act_fall or setKyuin.
    bool _set(int id, int x, int y, bool restore = false);
    /// False when it was free already. Its art and position stay.
    bool _del();
    void play_loop();

    /// Starts the landing roll.
    void act_fall();
    /// It freezes and is drawn into the target, which lies in the same layer.
    void setKyuin(const DisplayObject& target);

    ActMode actMode() const { return _actMode; }
    ActStat actStat() const { return acts_.actStat(); }
    Direction direction() const { return acts_.direction(); }

private:
    void stepAct();
    void decide();

    const CharaField2* ground_ = nullptr;
    ActMode _actMode = ACT_MODE_AUTO;
    PandaActs acts_;
    ActList actList_;
    SasaForager forager_{*this, acts_};
    const DisplayObject* kyuinTarget = nullptr;
};

} // namespace lunvasso
