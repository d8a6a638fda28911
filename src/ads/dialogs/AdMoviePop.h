#pragma once

#include "ads/dialogs/ZoomingPop.h"

namespace lunvasso {

/// Offers a video for a fever or for a full stock of bamboo. It stays open while the video plays,
/// and closes once the reward is given.
class AdMoviePop : public ZoomingPop {
public:
    AdMoviePop(Main& root, DialogHost& host) : ZoomingPop("AdMoviePop", root, host) {}

    /// Which reward is pictured and given: the fever, or else the bamboo.
    void setFerverShow(bool fever);

    void _init() override;
    void _open() override;

protected:
    void call_opened() override;

private:
    void playVideo();
    void onAdViewed(bool viewed);

    DisplayObject& adMovieHelp_btn = child("adMovieHelp_btn");
    bool iskuangreFlg = true;
    bool dispHelpFlg = false;
};

} // namespace lunvasso
