#pragma once

#include "ads/dialogs/ZoomingPop.h"

namespace lunvasso {

/// Says why there is no video just now, or why a video gave no reward.
class AdMovieFailPop : public ZoomingPop {
public:
    AdMovieFailPop(Main& root, DialogHost& host) : ZoomingPop("AdMovieFailPop", root, host) {}

    void setTipsLabel(std::string_view text);

protected:
    void dismiss() override;
    void call_closed() override;
};

} // namespace lunvasso
