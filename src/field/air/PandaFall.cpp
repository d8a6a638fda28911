/*
 * Drops a panda straight down and hands it back to the scene at its landing line. _set places it
 * and starts the art, play_loop moves it, and land reports the id before _del forgets it.
 */
#include "field/air/PandaFall.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

namespace {

constexpr int robotSpecies = 18;

} // namespace

void PandaFall::_set(int id, int x, int y, int landingY)
{
    setPosition(pointAt(x, y));
    landingY_ = landingY;
    Clip& art = takeOn(id);
    frames_.start(art);
    art.playFrom(2);
}

void PandaFall::_del()
{
    putAway();
    forgetId();
}

void PandaFall::play_loop()
{
    if (!_isActive())
        return;
    frames_.step();
    moveBy({0, FieldHost::CHARA_FALL_SPEED});
    if (y() >= landingY_)
        land();
}

void PandaFall::land()
{
    // The last step can overshoot: from 0 toward a line at 20 it reaches 24 and is set back.
    setY(landingY_);
    scene().call_endCharaFall(id(), toInt(x()), landingY_);
    _del();
    // Still valid after _del, which clears the id but not the species.
    if (charaType() == robotSpecies)
        playSE(SoundMaster::SE_RoboFall);
}

} // namespace lunvasso
