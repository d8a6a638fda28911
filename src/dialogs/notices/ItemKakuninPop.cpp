/*
 * Rebuilds the text and pictures from itemNo at each opening, and puts the icon clip back on frame
 * 1 when the dialog has closed.
 */
#include "dialogs/notices/ItemKakuninPop.h"

#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "state/Pro.h"

namespace lunvasso {

ItemKakuninPop::ItemKakuninPop(Main& root, DialogHost& host)
    : NoticePop("ItemKakuninPop", root, host)
{
    // The large picture and the side icons share one list, since they all show the same item.
    itemPictures_.emplace_back(icon.child<Clip>("item_mc"));
    for (int side = 0; side < SIDE_ICON_NUM; ++side)
        itemPictures_.emplace_back(_in.child<Clip>("sideIcon" + std::to_string(side)));
}

void ItemKakuninPop::_open()
{
    NoticePop::_open();
    const Pro& pro = *main.pro;
    const int charaType = pro.getItemCharaTypeNo2(itemNo);
    // The text is made anew from template_, which still holds its placeholders; the field itself
    // has lost them after the first opening.
    const std::string named =
        MyFuncs::replaceAll(template_, "NNN", pro.getCharaTypeName2(charaType));
    setsumei_text.setText(
        MyFuncs::replaceAll(named, "AAA", std::to_string(pro.getItemReleaseJouken(itemNo))));
    _in.child<TextField>("name_text").setText(pro.getItemTypeName2(itemNo));

    chara_mc.show(main.bitmapDataMaster->getCharaIcon(charaType));
    for (PictureHolder& picture : itemPictures_)
        picture.show(main.bitmapDataMaster->getItemIcon(itemNo));
    icon.playFrom(2);
}

void ItemKakuninPop::call_closed()
{
    NoticePop::call_closed();
    icon.holdAt(1);
}

} // namespace lunvasso
