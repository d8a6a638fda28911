#include "dialogs/PurchasePop.h"

#include "runtime/display/TextField.h"
#include "shell/SoundMaster.h"
#include "shell/util/CoinText.h"

namespace lunvasso {

namespace {

constexpr double fadeSeconds = 0.3;

} // namespace

PurchasePop::PurchasePop(std::string_view layout, Main& root, DialogHost& host)
    : PopUp(layout, root, host, fadeSeconds, fadeSeconds)
{
}

void PurchasePop::_init()
{
    closeOnTap(child("_in/close_btn"));
    onTap(buy_btn, [this] { buy(); });
}

void PurchasePop::showOffer(ImagePtr picture, double price)
{
    icon.show(std::move(picture));
    showCoins(buy_btn.child<TextField>("money_text"), price);
}

void PurchasePop::buy()
{
    playSE(SoundMaster::SE_Cash);
    scene.closePopUp(*this);
    if (callBackFunction)
        callBackFunction();
}

} // namespace lunvasso
