/*
 * Activates the slot, remembers the item number and shows that item's icon.
 */
#include "field/forest/ItemPut.h"

#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"

namespace lunvasso {

void ItemPut::_set(int item)
{
    activate();
    _itemNo = item;
    icon_.show(app().bitmapDataMaster->getItemIcon(item));
}

} // namespace lunvasso
