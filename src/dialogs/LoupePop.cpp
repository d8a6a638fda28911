/*
 * Shares the loupe dialogs' panel, picture and closing. describe prepares the species texts,
 * showInLoupe sets the image, and _close lets the panda field move again.
 */
#include "dialogs/LoupePop.h"

#include "dialogs/DialogHost.h"
#include "dialogs/Wording.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"

namespace lunvasso {

LoupePop::LoupePop(std::string_view layout, Main& root, DialogHost& host, double openSeconds)
    : PopUp(layout, root, host, openSeconds, 0.5, FADE_TYPE_CLOSE)
{
}

void LoupePop::_init()
{
    // Adds just the click sound.
    main.myClickManager->addEventListener(cameraBtn, [this] { playSE(SoundMaster::SE_Click); });
}

void LoupePop::_close()
{
    PopUp::_close();
    scene.setPauseCharaFieldFlg(false);
}

void LoupePop::describe(int charaType)
{
    setsumei_mc.holdAt(1);
    // The panel and the camera button are left hidden after filling, so the caller has to show
    // them when they are wanted.
    setsumei_mc.hide();
    cameraBtn.hide();

    const Pro& pro = *main.pro;
    const Clip& panel = setsumei_mc.child<Clip>("_in");
    panel.child<TextField>("name_text").setText(speciesTitle(pro, charaType));
    panel.child<TextField>("setsumei1_text").setText(pro.getCharaSetsumei1_2(charaType));
    panel.child<TextField>("setsumei2_text").setText(pro.getCharaSetsumei2_2(charaType));
}

void LoupePop::showInLoupe(const ImagePtr& picture)
{
    // Both pictures get the same image, so they must be changed together.
    picture_.show(picture);
    picture2_.show(picture);
}

} // namespace lunvasso
