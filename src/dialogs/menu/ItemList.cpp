/*
 * Turns the saved state of one item into a row, and taps on that row into saved changes. _reload()
 * first settles whether the item is now unlocked, then copies the state into the flags by which it
 * draws the row. take() and togglePlaced() test those same flags, so after a change they have the
 * menu or the panel reload.
 */
#include "dialogs/menu/ItemList.h"

#include "dialogs/DialogHost.h"
#include "dialogs/menu/MenuPanel_Item.h"
#include "dialogs/menu/MenuPop.h"
#include "runtime/display/TextField.h"
#include "shell/BitmapDataMaster.h"
#include "shell/Main.h"
#include "shell/MyFuncs.h"
#include "shell/SoundMaster.h"
#include "shell/util/PictureHolder.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr double iconScale = 0.85;

std::string describe(const Pro& pro, int charaType)
{
    const std::string text = MyFuncs::replaceAll(pro.getSystemText("ITEM_SETSUMEI"), "AAAA",
                                                 pro.getCharaTypeName2(charaType));
    return MyFuncs::replaceAll(text, "BBBB", std::to_string(ItemList::SETSUMEI_DISP_KAKURITSU));
}

} // namespace

// conditionText_ and charaType are declared ahead of conditionTemplate_ and description_, which
// are built from them. The template has to be read here, before showCondition() overwrites the
// field and its placeholders.
ItemList::ItemList(Main& root, DialogHost& host, MenuPop& window, MenuPanel_Item& owner, int item)
    : ListRow("ItemList", root, host, window), conditionText_(child<TextField>("jouken_mc/_text")),
      panel(owner), itemNo(item), charaType(root.pro->getItemCharaTypeNo2(item)),
      conditionTemplate_(conditionText_.text()), description_(describe(*root.pro, charaType))
{
}

void ItemList::_init()
{
    PictureHolder(child<Container>("icon"), iconScale)
        .show(main.bitmapDataMaster->getItemIcon(itemNo));
    _reload();
    taps.watch(*main.myClickManager, buy_btn, [this] { togglePlaced(); });
    taps.watch(*main.myClickManager, get_btn, [this] { take(); });
}

bool ItemList::isExistNotice()
{
    _reload();
    return _releasedFlg && !_getFlg;
}

void ItemList::_reload()
{
    StatusManager& stm = *main.stm;
    // Zero or below once enough are collected: a threshold of 50 with 47 collected leaves 3, while
    // 52 gives -2 and unlocks the item. The flags are read after that, so the row shows the unlock
    // in the same pass.
    const int missing = main.pro->getItemReleaseJouken(itemNo) - stm.getCharaTotalNum(charaType);
    if (!stm.isItemReleased(itemNo) && missing <= 0)
        stm.saveItemReleased(itemNo);
    _releasedFlg = stm.isItemReleased(itemNo);
    _getFlg = stm.isItemGet(itemNo);
    _putFlg = stm.isItemPut(itemNo);
    _kakushiFlg = !stm.isCharaReleased(charaType);

    const bool usable = !_kakushiFlg && _releasedFlg;
    child<TextField>("name_text")
        .setText(_kakushiFlg ? "????" : main.pro->getItemTypeName2(itemNo));
    auto& description = child<TextField>("setsumei_text");
    description.setText(_kakushiFlg ? "" : description_);
    description.setVisible(usable);
    get_btn.setVisible(usable && !_getFlg);
    buy_btn.setVisible(usable && _getFlg);
    buy_btn.holdAt(_putFlg ? "FRAME_RELEASE_ACTIVE" : "FRAME_RELEASE_DEACTIVE");

    const bool locked = !_kakushiFlg && !_releasedFlg;
    child("jouken_mc").setVisible(locked);
    if (locked)
        showCondition(missing);
}

void ItemList::showCondition(int missing)
{
    const std::string text =
        MyFuncs::replaceAll(conditionTemplate_, "AAA", std::to_string(missing));
    conditionText_.setText(
        MyFuncs::replaceAll(text, "NNN", main.pro->getCharaTypeName2(charaType)));
}

void ItemList::take()
{
    if (!_releasedFlg || _getFlg)
        return;
    main.soundMaster->playSE(SoundMaster::SE_YesBtn);
    main.stm->saveItemGet(itemNo);
    // Reloading the menu redraws its notice marks and this row, whose _getFlg then stops a second
    // take.
    menu._reload();
    scene.openItemKakuninPop(itemNo);
}

void ItemList::togglePlaced()
{
    if (!_getFlg)
        return;
    StatusManager& stm = *main.stm;
    // Removing needs no free place, but placing does: with 3 allowed, a third item goes in and a
    // fourth is refused.
    if (_putFlg) {
        stm.removeAndSaveItemPut(itemNo);
        main.soundMaster->playSE(SoundMaster::SE_NoBtn);
    } else if (stm.getPutItemNum() < main.pro->getItemPutableNum(stm.greenLv())) {
        stm.setAndSaveItemPut(itemNo);
        main.soundMaster->playSE(SoundMaster::SE_SasaBtn);
    } else {
        panel.dispInfo();
        main.soundMaster->playSE(SoundMaster::SE_SasaBtnLock);
    }
    // Also runs after a refusal. It puts the count back at rest but leaves the shake from
    // dispInfo() going.
    panel._reload();
    scene.reloadItemPut();
}

} // namespace lunvasso
