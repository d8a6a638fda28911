#pragma once

#include "field/FrameStepper.h"
#include "field/ground/Direction.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

/// The codes are those of the act pattern table.
enum ActStat : int {
    ACT_STAT_PUT = 0, ///< The pose clip, once through.
    ACT_STAT_WALK = 1,
    ACT_STAT_WALK_RANDOM = 2, ///< Starts a walk that turns now and then.
    ACT_STAT_SIT = 3,
    ACT_STAT_SLEEPY1 = 4,
    ACT_STAT_SLEEPY2 = 5,
    ACT_STAT_SLEEPY3 = 6,
    ACT_STAT_SLEEPY4 = 7,
    ACT_STAT_SLEEP = 8,
    ACT_STAT_KORON_START = 9,
    ACT_STAT_KORON_END = 10 ///< The landing roll.
};

/// What a ground panda is seen doing: the act in force, the way it faces, and the frame of its art
/// that shows it. It decides nothing and moves nobody; a walk only says what its stride would be.
class PandaActs {
public:
    static constexpr double SPEED_WALK = 0.3;
    static constexpr int WALK_RANDOM_CNT_MIN = framesIn(1);
    static constexpr int WALK_RANDOM_CNT_MAX = framesIn(10);

    PandaActs() = default;
    /// Starts with the pose of that pattern, 1 or 2. The art must outlive the acts.
    PandaActs(Clip& art, int pattern, Direction facing);

    ActStat actStat() const { return _actStat; }
    Direction direction() const { return _direction; }

    /// Starts the act of a pattern's row. Any code but a pose's or a walk's leaves the act in
    /// force, though a random walk stops turning.
    void load(ActStat act, Direction direction);
    void act_put(Direction direction = DIRECTION_NONE);
    void act_sit(Direction direction = DIRECTION_NONE);
    void act_sleepy1(Direction direction = DIRECTION_NONE);
    void act_sleepy2(Direction direction = DIRECTION_NONE);
    void act_sleepy3(Direction direction = DIRECTION_NONE);
    void act_sleepy4(Direction direction = DIRECTION_NONE);
    void act_sleep(Direction direction = DIRECTION_NONE);
    void act_walk(Direction direction = DIRECTION_NONE);
    /// Walks along the offset, and on past its end.
    void act_walkToPoint(Point offset, double moveSpeed = SPEED_WALK);
    /// Walks on, up to 45 degrees off the present direction, and keeps turning so.
    void setWalkRandom();
    /// The landing roll that ends in the pose with which the next act begins.
    void act_fall(ActStat nextAct);

    /// One frame. True when the PUT pose or the landing roll has played out.
    bool step();

    Point move;            ///< A walk's stride, in units a frame. The edges may clear a part of it.
    bool pauseFlg = false; ///< The owner does not step a paused panda.

private:
    struct Doze;

    Clip& showSection(std::string_view label, int variant);
    Clip& startPose(ActStat act, Direction direction);
    void startDoze(const Doze& doze, Direction direction);
    void showWalk(Direction direction);
    void stepDoze();

    Clip* charaTypeMC = nullptr;
    int patternNo = 1;
    ActStat _actStat = ACT_STAT_PUT;
    Direction _direction = DIRECTION_LEFT;
    FrameStepper playMC; ///< The innermost clip of the act, and its next frame.

    bool walkRandomFlg = false;
    FrameCounter walkRandomCnt;

    Clip* dozeClip_ = nullptr;
    int dozeFirstFrame_ = 0;
    FrameCounter dozeSteps_;
    FrameCounter playMcCntSub; ///< The frames between two steps of a doze.
};

} // namespace lunvasso
