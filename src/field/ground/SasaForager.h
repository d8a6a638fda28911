#pragma once

#include "field/FieldMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class CharaField2;
class DisplayObject;
class PandaActs;
class Sasa;

/// Who decides what a ground panda does.
enum ActMode {
    ACT_MODE_AUTO = 0,   ///< Its act pattern.
    ACT_MODE_CUSTOM = 1, ///< Its owner, who has ordered a pose or the landing roll.
    ACT_MODE_KYUIN = 2,  ///< The box, which draws it in.
    ACT_MODE_TARGET = 3, ///< Its appetite: it hurries to a sprig of bamboo...
    ACT_MODE_EAT = 4     ///< ...and eats it.
};

/// A ground panda's appetite. It spots bamboo, walks there and eats it, which adds one to the
/// player's stock.
class SasaForager : public FieldMember {
public:
    static constexpr int SEARCH_RADIUS = 150;
    static constexpr int SEARCH_DEGREE = 180;
    static constexpr int EAT_RADIUS = 20;
    static constexpr int EAT_DEGREE = 180;
    static constexpr int EAT_CNT_MAX = framesIn(0.5);
    static constexpr double SPEED_TARGET = 1.5;

    SasaForager(const DisplayObject& panda, PandaActs& acts) : panda_(panda), acts_(acts) {}

    void _init(Main& main, FieldHost& scene, const CharaField2& ground);

    /// Takes the best sprig in sight as its target; false when there is none.
    bool chooseTarget();
    // One frame in ACT_MODE_TARGET and in ACT_MODE_EAT. Both return the mode of the next frame.
    ActMode stepTarget();
    ActMode stepEat();

    Sasa* getTargetSasa() const { return search(SEARCH_RADIUS, SEARCH_DEGREE); }
    Sasa* getEatSasa() const { return search(EAT_RADIUS, EAT_DEGREE); }

private:
    Sasa* search(int radius, int windowDegrees) const;
    void walkTo(const Sasa& spot, double speed);
    ActMode leaveMeal();

    const DisplayObject& panda_;
    PandaActs& acts_;
    const CharaField2* ground_ = nullptr;
    Sasa* targetSasa = nullptr;
    bool targetSasaWalkFlg = false; ///< The walk is aimed once, and never corrected.
    Sasa* eatSasa = nullptr;
    FrameCounter eatCnt{EAT_CNT_MAX};
};

} // namespace lunvasso
