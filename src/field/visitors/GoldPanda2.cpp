/*
 * Moves the panda down on each play_loop() call until its point is in the put area, then keeps it
 * sitting until the fever is calm. _init() must come first, as the fall reads the ground.
 */
#include "field/visitors/GoldPanda2.h"

#include "field/FieldHost.h"
#include "field/ground/CharaField2.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

GoldPanda2::GoldPanda2() : Visitor("GoldPanda2")
{
    defineOperation("startGoldPandaTime", [this] { startGoldPandaTime(); });
    defineOperation("_del", [this] { _del(); });
}

void GoldPanda2::_init(Main& main, FieldHost& scene, const CharaField2& ground)
{
    Visitor::_init(main, scene);
    ground_ = &ground;
}

void GoldPanda2::_del()
{
    _in().holdAt(1);
    deactivate();
}

void GoldPanda2::play_loop()
{
    if (stat() == STAT_FALL)
        fall();
    else if (stat() == STAT_SIT)
        getUpWhenCalm();
}

void GoldPanda2::startGoldPandaTime()
{
    scene().startGoldPandaTime();
}

void GoldPanda2::fall()
{
    moveBy({0, FieldHost::CHARA_FALL_SPEED});
    if (!ground_->hitTestPoint_putArea(toInt(x()), toInt(y())))
        return;
    // _in() means the section now shown, so the fall's clip is held before the label changes and
    // the sitting one after it.
    _in().holdAt(1);
    activate(STAT_SIT);
    holdAt("FRAME_SIT");
    _in().holdAt(1);
    playSE(SoundMaster::SE_GoldFall);
}

void GoldPanda2::getUpWhenCalm()
{
    const FeverStat fever = scene().feverStat();
    const bool calm = fever == FieldHost::FEVER_STAT_NONE || fever == FieldHost::FEVER_STAT_SET;
    // Getting up leaves frame 1, so later calls do not start it again.
    if (calm && _in().frame() == 1)
        _in().playFrom(2);
}

} // namespace lunvasso
