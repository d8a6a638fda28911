/*
 * Settles at each opening whether there is room for an ad and has the subclass lay itself out for
 * that. The answer is kept in hasAd_ until the next opening, so an ad that arrives late does not
 * disturb the layout.
 */
#include "dialogs/celebrations/NativeAdPop.h"

#include "ads/AdManager.h"
#include "shell/Main.h"

namespace lunvasso {

NativeAdPop::NativeAdPop(std::string_view layout, Main& root, DialogHost& host, FadeType fade)
    : PopUp(layout, root, host, 0.5, 0.5, fade), closeLayoutY(toInt(close_btn.y()))
{
}

void NativeAdPop::_open()
{
    PopUp::_open();
    hasAd_ = main.adManager->isNativeReady();
    waku.setVisible(hasAd_);
    nativeSharp.setVisible(hasAd_);
    arrange(hasAd_);
    close_btn.hide();
}

void NativeAdPop::call_opened()
{
    PopUp::call_opened();
    startAd();
}

void NativeAdPop::_close()
{
    PopUp::_close();
    stopAd();
}

void NativeAdPop::startAd()
{
    if (!hasAd_)
        return;
    nativeSharp.show();
    // The ad may no longer be ready since _open; its place then stays empty.
    if (main.adManager->isNativeReady())
        main.adManager->showNativeAt(nativeSharp);
}

void NativeAdPop::stopAd()
{
    if (!hasAd_)
        return;
    nativeSharp.hide();
    main.adManager->hideNative();
}

} // namespace lunvasso
