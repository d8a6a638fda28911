#pragma once

#include "dialogs/opinion/OpinionPop.h"

namespace lunvasso {

/// Asks for a review in the app store.
class ReviewPop : public OpinionPop {
public:
    ReviewPop(Main& root, DialogHost& host) : OpinionPop("ReviewPop", root, host, {"anime_mc"}) {}

    void _init() override;

private:
    void goToStore();
    void refuse();
};

} // namespace lunvasso
