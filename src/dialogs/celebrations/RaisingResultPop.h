#pragma once

#include "dialogs/celebrations/NativeAdPop.h"

namespace lunvasso {

/// Celebrates what the player has bought for a species. The show's own timeline brings up the close
/// button, and an interstitial may come before the dialog closes.
class RaisingResultPop : public NativeAdPop {
public:
    void _init() override;

    int charaType = 0; ///< Set before opening.

protected:
    RaisingResultPop(std::string_view layout, std::string_view showName, Main& root,
                     DialogHost& host);

    void call_opened() override;
    void call_closed() override;

    Clip& show_;

private:
    /// Without an ad between them, the show and the button move together by this much each.
    static constexpr int NO_AD_SHIFT = 200;

    void arrange(bool withAd) override;

    const int showLayoutY_;
};

} // namespace lunvasso
