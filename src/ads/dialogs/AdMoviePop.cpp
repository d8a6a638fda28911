/*
 * Starts a rewarded video from the ok button and turns its result into a reward. The flag set by
 * setFerverShow picks both the picture and the reward, which keeps the two in agreement.
 */
#include "ads/dialogs/AdMoviePop.h"

#include "dialogs/DialogHost.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

void AdMoviePop::setFerverShow(bool fever)
{
    iskuangreFlg = fever;
    _in.child("kuangreobj").setVisible(fever);
    _in.child("nengliangobj").setVisible(!fever);
}

void AdMoviePop::_init()
{
    ZoomingPop::_init();
    dispHelpFlg = main.osType == Main::OS_TYPE_ANDROID;
    onTap(_in.child("ok_btn"), [this] { playVideo(); });
    onTap(adMovieHelp_btn, [this] {
        playSE(SoundMaster::SE_Click);
        scene.openAdMovieHelpPop();
    });
}

void AdMoviePop::_open()
{
    ZoomingPop::_open();
    adMovieHelp_btn.hide();
}

void AdMoviePop::call_opened()
{
    ZoomingPop::call_opened();
    // Hidden since _open(), the help button appears only now, and only on Android.
    adMovieHelp_btn.setVisible(dispHelpFlg);
}

void AdMoviePop::playVideo()
{
    playSE(SoundMaster::SE_YesBtn);
    // On true the pop-up stays open, because onAdViewed() still has to give the reward and close
    // it.
    if (scene.playVideoReward({*this, [this](bool viewed) { onAdViewed(viewed); }}))
        return;
    scene.closePopUp(*this);
    scene.setRewardFaildTipFailed();
    scene.openAdMovieFailPop();
}

void AdMoviePop::onAdViewed(bool viewed)
{
    if (!viewed)
        return;
    if (iskuangreFlg)
        scene.onFerverAdReward(true);
    else
        scene.onSasaAdReawrd(true);
    scene.closePopUp(*this);
}

} // namespace lunvasso
