/*
 * Lists the items and keeps the count of placed ones against the limit for the current green
 * level. A row that finds the limit reached calls dispInfo(), which beeps and starts the shake;
 * play_loop() then moves the count frame by frame until the counter runs out.
 */
#include "dialogs/menu/MenuPanel_Item.h"

#include "dialogs/menu/ItemList.h"
#include "runtime/display/TextField.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

/// Item 0 belongs to the plain panda, which needs no attracting.
constexpr int firstListedItem = 1;
constexpr int shakeReach = 2;

} // namespace

MenuPanel_Item::MenuPanel_Item(Main& root, DialogHost& host, MenuPop& window)
    : ListPanel("MenuPanel_Item", root, host, window)
{
}

void MenuPanel_Item::_init()
{
    const int itemCount = main.pro->getItemTypeNum();
    for (int itemNo = firstListedItem; itemNo < itemCount; ++itemNo)
        addRow(std::make_shared<ItemList>(main, scene, menu, *this, itemNo));
    // The rows are all listed at once, so _reload() has no need to: 8 items give 7 rows.
    listRows(itemCount - firstListedItem, Bar::Always);
}

void MenuPanel_Item::_reload()
{
    reloadRows();
    int placed = 0;
    for (int itemNo = firstListedItem; itemNo < main.pro->getItemTypeNum(); ++itemNo)
        placed += main.stm->isItemPut(itemNo) ? 1 : 0;
    const int allowed = main.pro->getItemPutableNum(main.stm->greenLv());
    putNum_mc.child<TextField>("putNum_text")
        .setText(std::to_string(placed) + '/' + std::to_string(allowed));
    putNum_mc.setPosition(putNumRest_);
}

void MenuPanel_Item::play_loop()
{
    ListPanel::play_loop();
    if (shaking_)
        stepShake();
}

void MenuPanel_Item::dispInfo()
{
    main.soundMaster->playSE(SoundMaster::SE_Beep);
    shaking_ = true;
    shakeCnt_.reset();
}

void MenuPanel_Item::stepShake()
{
    const auto jolt = [] {
        return static_cast<double>(MyUtil::xGetRandom(-shakeReach, shakeReach));
    };
    shaking_ = !shakeCnt_.tick();
    // Each jolt is measured from the resting place, so the count can't drift, and the last step
    // lands exactly on it.
    putNum_mc.setPosition(shaking_ ? putNumRest_ + Point{jolt(), jolt()} : putNumRest_);
}

} // namespace lunvasso
