#pragma once

#include "dialogs/opinion/OpinionPop.h"

namespace lunvasso {

/// The questionnaire, asked once. Only the first of its three answers leads to the review request.
class AnkePop : public OpinionPop {
public:
    AnkePop(Main& root, DialogHost& host) : OpinionPop("AnkePop", root, host, {"anime_mc"}) {}

    void _init() override;

private:
    void answer(bool delighted);
};

} // namespace lunvasso
