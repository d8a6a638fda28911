#pragma once

#include "dialogs/PurchasePop.h"

namespace lunvasso {

/// Asks whether to raise a species by a star, and shows what one panda earns before and after.
class IkuseiKakuninPop2 : public PurchasePop {
public:
    IkuseiKakuninPop2(Main& root, DialogHost& host);

    void _open() override;

    /// A star is only ever sold for coins, so this changes nothing.
    bool isRewardVideoFlg = false;

private:
    void showCoinOffer();
};

} // namespace lunvasso
