#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// A dialog with room for a native ad: `waku` frames it and `nativeSharp` is where it goes. Whether
/// there is an ad is settled at each opening, and it runs only while the dialog is in front.
class NativeAdPop : public PopUp {
public:
    void _open() override;
    void _close() override;
    void toHaimen() override { stopAd(); }
    void toSaizenmen() override { startAd(); }

protected:
    NativeAdPop(std::string_view layout, Main& root, DialogHost& host, FadeType fade);

    void call_opened() override;
    /// Puts the content and the close button where they belong, with an ad or without.
    virtual void arrange(bool withAd) = 0;

    DisplayObject& close_btn = child("close_btn");
    const int closeLayoutY;

private:
    void startAd();
    void stopAd();

    DisplayObject& waku = child("waku");
    DisplayObject& nativeSharp = child("nativeSharp");
    bool hasAd_ = false;
};

} // namespace lunvasso
