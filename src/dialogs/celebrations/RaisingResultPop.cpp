/*
 * Places the show and the close button around the ad's room, plays a sound when the opening ends,
 * and puts the show back on its first frame once the dialog is hidden.
 */
#include "dialogs/celebrations/RaisingResultPop.h"

#include "ads/AdManager.h"
#include "runtime/Numbers.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

RaisingResultPop::RaisingResultPop(std::string_view layout, std::string_view showName, Main& root,
                                   DialogHost& host)
    : NativeAdPop(layout, root, host, FADE_TYPE_ALL), show_(child<Clip>(showName)),
      showLayoutY_(toInt(show_.y()))
{
}

void RaisingResultPop::_init()
{
    onTap(close_btn, [this] { dismissAfterInterstitial(AdManager::SOURCE_RESULT_DIALOG); });
}

void RaisingResultPop::arrange(bool withAd)
{
    // Without an ad the show gets 200 more and the button 200 less, so both close in on the gap.
    const int shift = withAd ? 0 : NO_AD_SHIFT;
    show_.setY(showLayoutY_ + shift);
    close_btn.setY(closeLayoutY - shift);
}

void RaisingResultPop::call_opened()
{
    NativeAdPop::call_opened();
    playSE(SoundMaster::SE_ShinshuGet);
}

void RaisingResultPop::call_closed()
{
    NativeAdPop::call_closed();
    show_.holdAt(1);
}

} // namespace lunvasso
