#pragma once

#include "dialogs/PopUp.h"

namespace lunvasso {

/// Advice for when a video will not play.
class AdMovieHelpPop : public PopUp {
public:
    AdMovieHelpPop(Main& root, DialogHost& host) : PopUp("AdMovieHelpPop", root, host, 0.3, 0.3) {}

    void _init() override;
};

} // namespace lunvasso
