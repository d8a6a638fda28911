/*
 * Prepares a save for a late, crowded game and drives the fever in it through touches. The steps
 * build on one another: crowdedSave makes the balloon due, awaitBalloon runs frames until it can
 * be tapped, and playFever taps it and swipes until the result state. All waiting goes through
 * Play::runUntil, so a state that never comes ends in an exception and not in an endless loop.
 */
#include "Fever.h"

#include "Play.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "shell/util/FrameCounter.h"
#include "state/Pro.h"

#include <cmath>

namespace lunvasso {

namespace {

constexpr int speciesCount = 27;
/// What the trees hold from green level 7 on.
constexpr std::array treeCapacities{25, 29, 34};
constexpr int lowestLevel = 7;
constexpr std::array placedItems{1, 2, 3};
constexpr double riches = 1e12;

/// A touch screen reports a moving finger about this often in a frame.
constexpr int movesPerFrame = 4;

/// A wavy path that crosses the stage twice a second, from the crowns down to the meadow.
Point fingerAt(int step)
{
    // Steps are fractions of a frame: step 4 is one whole frame on. The path starts at (320, 140)
    // and stays within x 20 to 620 and y 140 to 880.
    const double frames = static_cast<double>(step) / movesPerFrame;
    return {320 + 300 * std::sin(frames * 0.29), 510 - 370 * std::cos(frames * 0.113)};
}

} // namespace

PreparedSave crowdedSave(int greenLv)
{
    PreparedSave save;
    save.greenLv(greenLv).money(riches).toujouPoint(Pro::TOUJOU_POINT_MAX);
    save.meet(0, speciesCount - 1);
    for (const int item : placedItems)
        save.place(item);

    // One counter runs through both loops, so the ground carries on where the trees stop. At level
    // 9 the 34 tree places take species 0 to 26 and then 0 to 6, and the ground begins with 7. A
    // level outside 7 to 9 makes at() throw.
    int species = 0;
    for (int marker = 0; marker < treeCapacities.at(greenLv - lowestLevel); ++marker)
        save.inTree(species++ % speciesCount, marker);
    for (int panda = 0; panda < CharaField2::CHARAOVER_CHECK_NUM; ++panda)
        save.onGround(species++ % speciesCount);

    save.game.lastFeverTime = 0;
    save.game.ankePopCheckFlg = save.game.reviewFlg = save.game.endKakuninFlg = true;
    return save;
}

void swipeUntil(Play& play, const std::function<bool()>& isDone)
{
    int step = 0;
    play.press(fingerAt(step));
    // The condition does the moving: runUntil asks it before each frame, so four moves precede
    // every frame and are charged to it. The last four come after the last frame, and the finger
    // is lifted where they ended.
    play.runUntil([&] {
        for (int move = 0; move < movesPerFrame; ++move)
            play.move(fingerAt(++step));
        return isDone();
    });
    play.release(fingerAt(step));
}

void awaitBalloon(Play& play)
{
    const TitleScene& scene = Play::scene();
    play.runUntil([&] {
        return !scene.dialogs.isTitleActive() && scene.feverStat() == FeverStat::FEVER_STAT_SET;
    });
    play.runFrames(framesIn(3));
}

void playFever(Play& play)
{
    using enum FeverStat;
    const TitleScene& scene = Play::scene();
    // The tap runs no frame, so the state must have changed within the touch itself for the check
    // below to pass.
    play.tap(scene.child("baloon_mc"));
    if (scene.feverStat() != FEVER_STAT_START)
        throw std::runtime_error("the balloon did not burst");
    swipeUntil(play, [&] { return scene.feverStat() == FEVER_STAT_RESULT; });
}

} // namespace lunvasso
