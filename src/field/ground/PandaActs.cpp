/*
 * Turns an act into art and advances it frame by frame. An act picks a section of the panda's
 * clip, then a variant inside it, and the innermost clip is what plays: poses, walks and the roll
 * run through playMC, dozes through two counters of their own. After load or one of the act_
 * methods has started an act, step is to be called once a frame. Its result tells the owner when a
 * pose or roll is over; a walk only leaves its stride in move.
 */
#include "field/ground/PandaActs.h"

#include "field/FieldGeometry.h"
#include "shell/MyUtil.h"

namespace lunvasso {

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

/// A slow loop in the pose clip.
struct PandaActs::Doze {
    /// The range from which the frames between two steps are drawn.
    struct Wait {
        int shortest;
        int longest;
    };
    static constexpr Wait drowsy{12, 24};
    static constexpr Wait asleep{36, 48};

    ActStat act;
    std::string_view label;
    int length;
    Wait wait;
};

PandaActs::PandaActs(Clip& art, int pattern, Direction facing)
    : charaTypeMC(&art), patternNo(pattern)
{
    act_put(facing);
}

void PandaActs::load(ActStat act, Direction direction)
{
    // Cleared for every code; the random walk below sets it again.
    walkRandomFlg = false;
    // Anything outside 0 to 7 would index past walkKakudoArray, so it becomes the value that keeps
    // the present direction.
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
        return act_sleepy1(direction);
    case ACT_STAT_SLEEPY2:
        return act_sleepy2(direction);
    case ACT_STAT_SLEEPY3:
        return act_sleepy3(direction);
    case ACT_STAT_SLEEPY4:
        return act_sleepy4(direction);
    case ACT_STAT_SLEEP:
        return act_sleep(direction);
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
    // Codes 0 to 3 count as right and the rest as left, so up (0) shows the mirrored art and down
    // (4) the plain one. Only left or right is stored, and a later walk without a direction starts
    // from that.
    const bool right = (direction == DIRECTION_NONE ? _direction : direction) < DIRECTION_DOWN;
    _direction = right ? DIRECTION_RIGHT : DIRECTION_LEFT;
    charaTypeMC->setScaleX(right ? -1 : 1);
    return showSection("FRAME_PUT", patternNo);
}

void PandaActs::act_put(Direction direction)
{
    playMC.start(startPose(ACT_STAT_PUT, direction));
}

void PandaActs::act_sit(Direction direction)
{
    playMC.start(startPose(ACT_STAT_SIT, direction));
    // A sit is the last frame of the pose. Since step does nothing for it, it never reports an
    // end.
    playMC.skipToEnd();
}

void PandaActs::act_sleepy1(Direction direction)
{
    startDoze({ACT_STAT_SLEEPY1, "FRAME_SLEEPY1", 6, Doze::drowsy}, direction);
}

void PandaActs::act_sleepy2(Direction direction)
{
    startDoze({ACT_STAT_SLEEPY2, "FRAME_SLEEPY2", 3, Doze::drowsy}, direction);
}

void PandaActs::act_sleepy3(Direction direction)
{
    startDoze({ACT_STAT_SLEEPY3, "FRAME_SLEEPY3", 6, Doze::drowsy}, direction);
}

void PandaActs::act_sleepy4(Direction direction)
{
    startDoze({ACT_STAT_SLEEPY4, "FRAME_SLEEPY4", 9, Doze::drowsy}, direction);
}

void PandaActs::act_sleep(Direction direction)
{
    startDoze({ACT_STAT_SLEEP, "FRAME_SLEEP", 6, Doze::asleep}, direction);
}

void PandaActs::startDoze(const Doze& doze, Direction direction)
{
    dozeClip_ = &startPose(doze.act, direction);
    dozeFirstFrame_ = dozeClip_->frameOf(doze.label);
    dozeClip_->holdAt(dozeFirstFrame_);
    dozeSteps_.restart(doze.length);
    playMcCntSub.restart(MyUtil::xGetRandom(doze.wait.shortest, doze.wait.longest));
}

void PandaActs::showWalk(Direction direction)
{
    _actStat = ACT_STAT_WALK;
    _direction = direction;
    // Walks have a drawing for each direction, so the mirroring that a pose may have left must go.
    charaTypeMC->setScaleX(1);
    // Variants count from 1: up (0) is variant 1.
    playMC.start(showSection("FRAME_WALK", direction + 1));
}

void PandaActs::act_walk(Direction direction)
{
    showWalk(direction == DIRECTION_NONE ? _direction : direction);
    // Reads _direction after showWalk has set it, as the argument may be DIRECTION_NONE, whose -1
    // is no index.
    move = unitAt(walkKakudoArray[_direction]) * SPEED_WALK;
}

void PandaActs::act_walkToPoint(Point offset, double moveSpeed)
{
    const Direction direction = directionOf(offset);
    // A walk already facing this way keeps its place in the clip, and only the stride changes.
    if (_actStat != ACT_STAT_WALK || direction != _direction)
        showWalk(direction);
    move = unitAlong(offset) * moveSpeed;
}

void PandaActs::setWalkRandom()
{
    constexpr int hundredths = 100;
    walkRandomFlg = true;
    // This is whole-number division: a draw of 2599 gives 25 frames, and the longest wait comes up
    // only for the top draw itself.
    walkRandomCnt.restart(
        MyUtil::xGetRandom(WALK_RANDOM_CNT_MIN * hundredths, WALK_RANDOM_CNT_MAX * hundredths) /
        hundredths);
    // Adding the count before the remainder keeps the result from going negative: up (0) turned by
    // -1 gives 7, up-left, and 7 turned by 1 wraps to 0.
    const int turned = _direction + MyUtil::xGetRandom(-1, 1);
    act_walk(static_cast<Direction>((turned + directionCount) % directionCount));
}

void PandaActs::act_fall(ActStat nextAct)
{
    _actStat = ACT_STAT_KORON_END;
    playMC.start(showSection("FRAME_KORON_END", rollVariantBefore(nextAct)), restAfterRoll);
}

bool PandaActs::step()
{
    switch (_actStat) {
    case ACT_STAT_PUT:
        return playMC.step();
    case ACT_STAT_KORON_END:
        if (!playMC.step())
            return false;
        playMC.rewind();
        return true;
    case ACT_STAT_WALK:
        playMC.stepLooping();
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
    // Read before the tick moves it on. A length of 3 yields the offsets 0, 1, 0, so the length
    // counts the return to the first frame and only two frames differ.
    const int offset = dozeSteps_.count();
    dozeClip_->holdAt(dozeFirstFrame_ + (dozeSteps_.tick() ? 0 : offset));
}

} // namespace lunvasso
