/*
 * Runs a ground panda's frame in two halves: stepAct plays the act and moves a walker, then decide
 * lets the mode in force choose what comes next. Both work on the same acts_, which the forager
 * and the act pattern also steer. A walk that decide starts therefore moves the panda from the
 * next frame on.
 */
#include "field/ground/PandaB.h"

#include "field/FieldGeometry.h"
#include "field/ground/WalkStep.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "state/Pro.h"

namespace lunvasso {

void PandaB::_init(Main& main, FieldHost& scene, const CharaField2& ground)
{
    PandaRole::_init(main, scene);
    forager_._init(main, scene, ground);
    ground_ = &ground;
}

bool PandaB::_set(int id, int x, int y, bool restore)
{
    if (_isActive())
        return false;
    Clip& art = takeOn(id);
    setPosition(pointAt(x, y));

    const Pro::ActPattern* pattern = app().pro->getCharaActPatternData();
    actList_ = pattern ? ActList(*pattern) : ActList();
    const int patternNo = MyUtil::xGetRandom(1, 2);
    const bool facesRight = restore && MyUtil::xGetRandom(1, 2) == 1;
    // Assigned in place, as forager_ holds a reference to acts_. It also clears a pause left by an
    // earlier stay on the ground.
    acts_ = PandaActs(art, patternNo, facesRight ? DIRECTION_RIGHT : DIRECTION_LEFT);

    _actMode = restore ? ACT_MODE_AUTO : ACT_MODE_CUSTOM;
    if (restore)
        actList_.loadActData(0, acts_);
    return true;
}

bool PandaB::_del()
{
    forgetId();
    return deactivate();
}

void PandaB::act_fall()
{
    _actMode = ACT_MODE_CUSTOM;
    acts_.act_fall(actList_.firstAct());
}

void PandaB::setKyuin(const DisplayObject& target)
{
    kyuinTarget = &target;
    _actMode = ACT_MODE_KYUIN;
    // Stops the act's frames and its stride, while decide still runs and does the drawing in.
    acts_.pauseFlg = true;
}

void PandaB::play_loop()
{
    if (!_isActive())
        return;
    if (!acts_.pauseFlg)
        stepAct();
    decide();
}

void PandaB::stepAct()
{
    // Only an ordered act hands over to the pattern: a pose that ends must not call off a walk to
    // bamboo that was decided on the frame before.
    if (acts_.step() && _actMode == ACT_MODE_CUSTOM)
        _actMode = ACT_MODE_AUTO;
    if (acts_.actStat() == ACT_STAT_WALK)
        moveBy(walkStep(*this, *ground_, acts_.move));
}

void PandaB::decide()
{
    switch (_actMode) {
    case ACT_MODE_KYUIN:
        // The offset is taken anew each frame, so a target that moves is followed.
        if (stepIntoBox(kyuinTarget->position() - position()))
            _del();
        break;
    case ACT_MODE_TARGET:
        _actMode = forager_.stepTarget();
        break;
    case ACT_MODE_EAT:
        _actMode = forager_.stepEat();
        break;
    case ACT_MODE_AUTO:
    case ACT_MODE_CUSTOM:
        // Bamboo in sight cuts short even an ordered pose or roll, while the pattern advances only
        // in ACT_MODE_AUTO.
        if (forager_.chooseTarget())
            _actMode = ACT_MODE_TARGET;
        else if (_actMode == ACT_MODE_AUTO)
            actList_.step(acts_);
        break;
    }
}

} // namespace lunvasso
