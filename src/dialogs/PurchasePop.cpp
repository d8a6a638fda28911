/*
 * Adds a buy button to the notice dialog; a tap first has the dialog closed, with its sound, and
 * then runs the callback, which may be empty.
 */
#include "dialogs/PurchasePop.h"

#include "runtime/display/TextField.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"

namespace lunvasso {

void PurchasePop::_init()
{
    NoticePop::_init();
    onTap(buy_btn, [this] { buy(); });
}

void PurchasePop::showOffer(ImagePtr picture, double price)
{
    icon.show(std::move(picture));
    showCoins(buy_btn.child<TextField>("money_text"), price);
}

void PurchasePop::buy()
{
    closeWithSE(SoundMaster::SE_Cash);
    if (callBackFunction)
        callBackFunction();
}

} // namespace lunvasso
