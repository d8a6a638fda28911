#pragma once

#include "ads/surfaces/HouseAdPage.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

class Main;

/// The full-screen house ad: a page in a frame over a dimmed screen. It joins the root while it
/// shows, gives its page three seconds to load, and stays away after one failure.
class Zengamen : public Clip, public HouseAd {
public:
    /// Kinds 0 and 1 have the first of the two frame designs.
    Zengamen(Main& root, const HouseAdSite& site, int kind);

    void _start();
    void _complete() override;
    void _error() override;
    void set_alpha(double alpha = 0.6) { child("haikei").setAlpha(alpha); }
    void _close_btn() { call_zengamen_stop(0); }
    /// Closes, and tells the root.
    void call_zengamen_stop(int code);
    void _chudan() { adZengamen._chudan(); }
    void _onActive() { adZengamen._onActive(); }
    void _remove();

    AdZengamen adZengamen;

private:
    void giveUpWaiting();

    Main& oya;
    Clip& ad_waku = child<Clip>("ad_waku");
    Clip& loading = child<Clip>("loading");
    Stat stat = STAT_NONE;
    Subscription timer;
    Subscription closing_;
};

} // namespace lunvasso
