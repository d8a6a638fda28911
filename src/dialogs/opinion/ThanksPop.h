#pragma once

#include "dialogs/opinion/OpinionPop.h"

namespace lunvasso {

/// Thanks the player for an answer or a review.
class ThanksPop : public OpinionPop {
public:
    ThanksPop(Main& root, DialogHost& host)
        : OpinionPop("ThanksPop", root, host, {"anime_mc1", "anime_mc2"})
    {
    }
};

} // namespace lunvasso
