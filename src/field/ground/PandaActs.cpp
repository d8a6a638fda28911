#include "field/ground/PandaActs.h"

#include "field/FieldGeometry.h"
#include "shell/MyUtil.h"

namespace lunvasso {

/// A slow loop in the pose clip.
struct PandaActs::Doze {
    std::string_view label;
    int length;
    int shortestWait; ///< Frames between two steps.
    int longestWait;
};

namespace {

constexpr int restAfterRoll = framesIn(2);
constexpr int directionCount = walkKakudoArray.size();

int rollVariantBefore(ActStat act)
{
    if (act == ACT_STAT_WALK)
        return 2;
    return act == ACT_STAT_SLEEP || act == ACT_STAT_SLEEPY4 ? 3 : 1;
}

} // namespace

PandaActs::PandaActs(Clip& art, int pattern, Direction facing)
    : charaTypeMC(&art), patternNo(pattern)
{
    act_put(facing);
}

void PandaActs::load(ActStat act, Direction direction)
{
    walkRandomFlg = false;
    if (direction < DIRECTION_UP || direction > DIRECTION_UP_LEFT)
        direction = DIRECTION_NONE;
    switch (act) {
    case ACT_STAT_PUT:
        return act_put(direction);
    case ACT_STAT_WALK:
        return act_walk(direction);
    case ACT_STAT_WALK_RANDOM:
        return setWalkRandom();
    case ACT_STAT_SIT:
        return act_sit(direction);
    case ACT_STAT_SLEEPY1:
        return startDoze(act, {"FRAME_SLEEPY1", 6, 12, 24}, direction);
    case ACT_STAT_SLEEPY2:
        return startDoze(act, {"FRAME_SLEEPY2", 3, 12, 24}, direction);
    case ACT_STAT_SLEEPY3:
        return startDoze(act, {"FRAME_SLEEPY3", 6, 12, 24}, direction);
    case ACT_STAT_SLEEPY4:
        return startDoze(act, {"FRAME_SLEEPY4", 9, 12, 24}, direction);
    case ACT_STAT_SLEEP:
        return startDoze(act, {"FRAME_SLEEP", 6, 36, 48}, direction);
    default:
        return;
    }
}

Clip& PandaActs::showSection(std::string_view label, int variant)
{
    charaTypeMC->holdAt(label);
    Clip& variants = charaTypeMC->child<Clip>("_in");
    variants.holdAt(variant);
    return variants.child<Clip>("_in");
}

/// Poses are drawn facing left, and mirrored for the right.
Clip& PandaActs::startPose(ActStat act, Direction direction)
{
    _actStat = act;
    const bool right = (direction == DIRECTION_NONE ? _direction : direction) < DIRECTION_DOWN;
    _direction = right ? DIRECTION_RIGHT : DIRECTION_LEFT;
    charaTypeMC->setScaleX(right ? -1 : 1);
    return showSection("FRAME_PUT", patternNo);
}

void PandaActs::act_put(Direction direction)
{
    frames_.start(startPose(ACT_STAT_PUT, direction));
}

void PandaActs::act_sit(Direction direction)
{
    frames_.start(startPose(ACT_STAT_SIT, direction));
    frames_.skipToEnd();
}

void PandaActs::startDoze(ActStat act, const Doze& doze, Direction direction)
{
    dozeClip_ = &startPose(act, direction);
    dozeFirstFrame_ = dozeClip_->frameOf(doze.label);
    dozeClip_->holdAt(dozeFirstFrame_);
    dozeSteps_.restart(doze.length);
    playMcCntSub.restart(MyUtil::xGetRandom(doze.shortestWait, doze.longestWait));
}

void PandaActs::showWalk(Direction direction)
{
    _actStat = ACT_STAT_WALK;
    _direction = direction;
    charaTypeMC->setScaleX(1);
    frames_.start(showSection("FRAME_WALK", direction + 1));
}

void PandaActs::act_walk(Direction direction)
{
    showWalk(direction == DIRECTION_NONE ? _direction : direction);
    move = unitAt(walkKakudoArray[_direction]) * SPEED_WALK;
}

void PandaActs::act_walkToPoint(Point offset, double speed)
{
    const Direction direction = directionOf(offset);
    if (_actStat != ACT_STAT_WALK || direction != _direction)
        showWalk(direction);
    move = unitAlong(offset) * speed;
}

void PandaActs::setWalkRandom()
{
    constexpr int hundredths = 100;
    walkRandomFlg = true;
    walkRandomCnt.restart(
        MyUtil::xGetRandom(WALK_RANDOM_CNT_MIN * hundredths, WALK_RANDOM_CNT_MAX * hundredths) /
        hundredths);
    const int turned = _direction + MyUtil::xGetRandom(-1, 1);
    act_walk(static_cast<Direction>((turned + directionCount) % directionCount));
}

void PandaActs::act_fall(ActStat nextAct)
{
    _actStat = ACT_STAT_KORON_END;
    frames_.start(showSection("FRAME_KORON_END", rollVariantBefore(nextAct)), restAfterRoll);
}

bool PandaActs::step()
{
    switch (_actStat) {
    case ACT_STAT_PUT:
        return frames_.step();
    case ACT_STAT_KORON_END:
        if (!frames_.step())
            return false;
        frames_.rewind();
        return true;
    case ACT_STAT_WALK:
        frames_.stepLooping();
        if (walkRandomFlg && walkRandomCnt.tick())
            setWalkRandom();
        return false;
    case ACT_STAT_SIT:
        return false;
    default:
        stepDoze();
        return false;
    }
}

/// The first frame of the loop is seen twice as long as the others: as it ends and as it begins.
void PandaActs::stepDoze()
{
    if (!playMcCntSub.tick())
        return;
    const int offset = dozeSteps_.count();
    dozeClip_->holdAt(dozeFirstFrame_ + (dozeSteps_.tick() ? 0 : offset));
}

} // namespace lunvasso
