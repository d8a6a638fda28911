/*
 * Takes the gold panda through two stages. In the first it wanders inside fallArea_mc and now and
 * then stirs up leaves; toNext then starts the second, in which it stays put, and on the next call
 * frees it and hands its position to the scene for the fall.
 */
#include "field/visitors/GoldPanda1.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "field/forest/CharaField.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

namespace {

constexpr int turnDegrees = 7;
constexpr int triesPerFrame = 5;
constexpr int framesPerRustle = 72; ///< On average.

} // namespace

void GoldPanda1::_init(Main& main, FieldHost& scene, CharaField& forest)
{
    Visitor::_init(main, scene);
    forest_ = &forest;
}

void GoldPanda1::_set()
{
    playSection(STAT_GASAGOSO, "FRAME_GASAGOSO");
    moveKakudo = MyUtil::xGetRandom(1, 360);
}

void GoldPanda1::toNext()
{
    if (stat() == STAT_GASAGOSO) {
        _in().holdAt(1);
        playSection(STAT_TOUJOU, "FRAME_TOUJOU");
        scene().startTaikiGoldPandaTime();
    } else if (stat() == STAT_TOUJOU) {
        _in().holdAt(1);
        _del();
        // The position is read after _del, so freeing the panda must leave it in place.
        scene().setFallGoldPanda(toInt(x()), toInt(y()));
        playSE(SoundMaster::SE_Bush);
    }
}

void GoldPanda1::play_loop()
{
    if (stat() != STAT_GASAGOSO)
        return;
    wander();
    if (MyUtil::xGetRandom(1, framesPerRustle) == 1) {
        forest_->dispLeafEffect(toInt(x()), toInt(y()));
        playSE(SoundMaster::SE_Bush_S);
    }
}

void GoldPanda1::wander()
{
    // The side is drawn once a frame, so that the tries sweep one way instead of undoing each
    // other. They test 0, 7, 14, 21 and 28 degrees off the heading; if all fail, the panda stands
    // still and the next frame starts 35 degrees round.
    const int turn = MyUtil::xGetRandom(0, 1) == 1 ? turnDegrees : -turnDegrees;
    for (int attempt = 0; attempt < triesPerFrame; ++attempt) {
        const Point next = position() + unitAt(moveKakudo) * MOVE_SPEED;
        if (forest_->fallArea_mc.shapeContains(next))
            return setPosition(next);
        moveKakudo += turn;
    }
}

} // namespace lunvasso
