#pragma once

#include "dialogs/LoupePop.h"

namespace lunvasso {

/// A species' page of the encyclopedia, with the number collected. A tap anywhere closes it.
class CharaDetailPop : public LoupePop {
public:
    CharaDetailPop(Main& root, DialogHost& host);

    void _init() override;
    void _open() override;

    int charaType = 0; ///< Set before opening.

protected:
    void call_opened() override;

private:
    Clip& num_mc = child<Clip>("num_mc");
};

} // namespace lunvasso
