#pragma once

#include "dialogs/PurchasePop.h"

namespace lunvasso {

/// Asks whether to release a species, of which it gives away only the silhouette.
class IkuseiKakuninPop : public PurchasePop {
public:
    IkuseiKakuninPop(Main& root, DialogHost& host);

    void _open() override;
};

} // namespace lunvasso
