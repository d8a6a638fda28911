#pragma once

#include "dialogs/DialogHost.h"
#include "dialogs/notices/NoticePop.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// A dialog that shows a species and a price, and asks whether the player will pay it.
class PurchasePop : public NoticePop {
public:
    void _init() override;

    // Set by the scene before each opening.

    int charaType = 0;
    DialogHost::Purchase callBackFunction;

protected:
    using NoticePop::NoticePop;

    void showOffer(ImagePtr picture, double price);

private:
    void buy();

    Clip& buy_btn = _in.child<Clip>("buy_btn");
    PictureHolder icon{_in.child<Container>("icon")};
};

} // namespace lunvasso
