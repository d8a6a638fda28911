/*
 * Plays the koala's entrance and its retreat, each with the bush sound.
 */
#include "field/visitors/Koara.h"

#include "shell/SoundMaster.h"

namespace lunvasso {

Koara::Koara() : Visitor("Koara")
{
    defineOperation("_del2", [this] { _del2(); });
}

void Koara::_set()
{
    playSection(STAT_TOUJOU, "FRAME_TOUJOU");
    playSE(SoundMaster::SE_Bush);
}

void Koara::_del()
{
    // A second call during the retreat does not start it over.
    if (stat() != STAT_TOUJOU)
        return;
    playSection(STAT_HIDE, "FRAME_HIDE");
    playSE(SoundMaster::SE_Bush);
}

} // namespace lunvasso
