/*
 * Fills the release dialog with the species' silhouette and price.
 */
#include "dialogs/IkuseiKakuninPop.h"

#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "state/Pro.h"

namespace lunvasso {

IkuseiKakuninPop::IkuseiKakuninPop(Main& root, DialogHost& host)
    : PurchasePop("IkuseiKakuninPop", root, host)
{
}

void IkuseiKakuninPop::_open()
{
    PurchasePop::_open();
    // charaType is read at each opening, so it must be set beforehand.
    showOffer(main.bitmapDataMaster->getCharaIconNone(charaType),
              main.pro->getCharaReleasePoint(charaType));
}

} // namespace lunvasso
