#pragma once

#include "dialogs/DialogHost.h"
#include "dialogs/PopUp.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// A dialog that shows a species and a price, and asks whether the player will pay it.
class PurchasePop : public PopUp {
public:
    void _init() override;

    // Set by the scene before each opening.

    int charaType = 0;
    DialogHost::Purchase callBackFunction;

protected:
    PurchasePop(std::string_view layout, Main& root, DialogHost& host);

    void showOffer(ImagePtr picture, double price);

private:
    void buy();

    Clip& buy_btn = child<Clip>("_in/buy_btn");
    PictureHolder icon{child<Container>("_in/icon")};
};

} // namespace lunvasso
