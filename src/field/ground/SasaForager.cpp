/*
 * Finds, approaches and eats bamboo as a small state machine: chooseTarget picks a sprig,
 * stepTarget walks to it and stepEat finishes it, the two steps returning the mode that the panda
 * stores for its next frame. Sprigs are shared, so another panda may eat one first, and both steps
 * check for that before going on.
 */
#include "field/ground/SasaForager.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "field/ground/CharaField2.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

void SasaForager::_init(Main& main, FieldHost& scene, const CharaField2& ground)
{
    FieldMember::_init(main, scene);
    ground_ = &ground;
}

/// The nearest sprig ahead, else the nearest behind; the first of equals.
Sasa* SasaForager::search(int radius, int windowDegrees) const
{
    const auto spots = ground_->getHitSasa(toInt(panda_.x()), toInt(panda_.y()), radius);
    const int heading = walkKakudoArray[acts_.direction()];
    const auto best = std::ranges::min_element(spots, {}, [&](const Sasa* spot) {
        const Point offset = wholePoint(spot->position() - panda_.position());
        // Pairs compare the side first: a sprig ahead at 100 units, (false, 10000), beats one
        // behind at 10, (true, 100).
        return std::pair(!liesAhead(offset, heading, windowDegrees), squaredLength(offset));
    });
    return best == spots.end() ? nullptr : *best;
}

void SasaForager::walkTo(const Sasa& spot, double speed)
{
    acts_.act_walkToPoint(spot.position() - panda_.position(), speed);
}

bool SasaForager::chooseTarget()
{
    targetSasa = getTargetSasa();
    targetSasaWalkFlg = false;
    return targetSasa != nullptr;
}

ActMode SasaForager::stepTarget()
{
    if (!targetSasa->_isActive()) {
        if (chooseTarget())
            return ACT_MODE_TARGET;
        acts_.setWalkRandom();
        return ACT_MODE_AUTO;
    }
    eatSasa = getEatSasa();
    if (eatSasa) {
        eatCnt.reset();
        // Turns it to the sprig. The act is paused only by stepEat a frame later, so it still
        // takes one step.
        walkTo(*eatSasa, PandaActs::SPEED_WALK);
        return ACT_MODE_EAT;
    }
    if (!targetSasaWalkFlg) {
        targetSasaWalkFlg = true;
        walkTo(*targetSasa, SPEED_TARGET);
    }
    return ACT_MODE_TARGET;
}

ActMode SasaForager::stepEat()
{
    if (!eatSasa->_isActive())
        return leaveMeal();
    acts_.pauseFlg = true;
    if (!eatCnt.tick())
        return ACT_MODE_EAT;
    // Freed before leaveMeal searches again, or the eaten sprig could be chosen as the next
    // target.
    eatSasa->_del();
    const ActMode next = leaveMeal();
    scene().addSasa(1);
    playSE(SoundMaster::SE_Eat);
    return next;
}

ActMode SasaForager::leaveMeal()
{
    acts_.pauseFlg = false;
    return chooseTarget() ? ACT_MODE_TARGET : ACT_MODE_AUTO;
}

} // namespace lunvasso
