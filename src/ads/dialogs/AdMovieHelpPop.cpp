/*
 * Wires the close button so that a tap closes with a sound.
 */
#include "ads/dialogs/AdMovieHelpPop.h"

#include "shell/SoundMaster.h"

namespace lunvasso {

void AdMovieHelpPop::_init()
{
    onTap(child("close_btn"), [this] { closeWithSE(SoundMaster::SE_YesBtn); });
}

} // namespace lunvasso
