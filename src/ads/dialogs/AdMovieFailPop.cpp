/*
 * Sets the tip text, closes with a sound, and in call_closed reloads the scene's active menu
 * before handing over to ZoomingPop.
 */
#include "ads/dialogs/AdMovieFailPop.h"

#include "dialogs/DialogHost.h"
#include "runtime/display/TextField.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

void AdMovieFailPop::setTipsLabel(std::string_view text)
{
    _in.child<TextField>("tipText").setText(text);
}

void AdMovieFailPop::dismiss()
{
    closeWithSE(SoundMaster::SE_YesBtn);
}

void AdMovieFailPop::call_closed()
{
    scene.reloadActiveMenu();
    ZoomingPop::call_closed();
}

} // namespace lunvasso
