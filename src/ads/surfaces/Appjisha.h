#pragma once

#include "ads/surfaces/HouseAdPage.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

class Main;

/// The house-ad wall: a page of the maker's own promotions over nearly the whole screen. It is a
/// child of the root, parked out of sight until started.
class Appjisha : public Clip, public HouseAd {
public:
    struct Pictures {
        ImagePtr background;
        ImagePtr closeButton;
        ImagePtr title;
    };

    Appjisha(Main& root, const HouseAdSite& site, const Pictures& pictures);

    void _start();
    void _complete() override;
    void _error() override { stat = STAT_FAILED; }
    void _close_btn() { call_stop(0); }
    /// Closes, and tells the root.
    void call_stop(int code);
    void _chudan() { adZengamen._chudan(); }
    void _onActive() { adZengamen._onActive(); }
    void _remove();

    AdAppJisha adZengamen;

private:
    void fitToScreen();
    void setLoading(bool isLoading);

    Main& oya;
    Stat stat = STAT_NONE;
    Subscription closing_;
};

} // namespace lunvasso
