#include "ads/dialogs/AdMovieHelpPop.h"

#include "dialogs/DialogHost.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

void AdMovieHelpPop::_init()
{
    onTap(child("close_btn"), [this] {
        playSE(SoundMaster::SE_YesBtn);
        scene.closePopUp(*this);
    });
}

} // namespace lunvasso
