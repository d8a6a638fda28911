/*
 * Builds the forest layer of one green level and steps it each frame. _init prepares the pandas,
 * visitors, item slots and effects, which play_loop then moves. A level-up spans two layers: on
 * the old one startLvUp sets a flag and stepLvUp counts down to the shrinking; on the new one
 * dispLvUpTreeEff2 starts the growth. stepTrees acts on whichever motion has ended.
 */
#include "field/forest/CharaField.h"

#include "field/FieldHost.h"
#include "field/forest/ItemPut.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/MyFuncs.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int framesBeforeShrinking = framesIn(1);

std::string layoutOf(int greenLv)
{
    return "CharaFieldEx" + std::to_string(greenLv);
}

} // namespace

CharaField::CharaField(const ClipClass& layout) : Clip(layout)
{
    // Touches come in as points through _tapDown and _tapMove instead.
    ignorePointer();
    error_mc.hide();
}

std::shared_ptr<CharaField> CharaField::forGreenLv(int greenLv)
{
    return library().make<CharaField>(layoutOf(greenLv));
}

void CharaField::expectGreenLv(int greenLv)
{
    library().expect(layoutOf(greenLv));
}

void CharaField::_init(Main& main, FieldHost& scene)
{
    FieldMember::_init(main, scene);
    pandas_._init(main, scene);
    // Hidden since the constructor, this shows only when the layout has too few markers.
    error_mc.setVisible(!pandas_.hasEnoughMarkers());
    initVisitors();
    raiseToTop(child("bush_mc"));
    initItemSlots();
    effects_._init(main, scene, *this);
    // Comes after raiseToTop, so that the recorded order has the bush in its final place.
    trees_.recordChildOrder();
}

void CharaField::initVisitors()
{
    goldPanda_mc._init(app(), scene(), *this);
    // The layer can be built while the golden panda is already out, so its state is taken over
    // from the scene: rustling or caught. In the other states it is left alone.
    const GoldPandaTimeStat gold = scene().goldPandaTimeStat();
    if (gold == FieldHost::GOLDPANDA_TIME_STAT_SET)
        setGoldPanda();
    else if (gold == FieldHost::GOLDPANDA_TIME_STAT_STARTTAIKI)
        toujouGoldPanda();
    koara_mc._init(app(), scene());
}

void CharaField::initItemSlots()
{
    const Pro& pro = *app().pro;
    // Goes by the highest green level, not the one shown, so each layout is expected to hold
    // item0, item1 and so on up to that number.
    for (int slot = 0; slot < pro.getItemPutableNum(pro.greenLvMax()); ++slot) {
        itemPutArray.push_back(&child<ItemPut>("item" + std::to_string(slot)));
        itemPutArray.back()->_init(app(), scene());
    }
    reloadItemPut();
}

void CharaField::_remove()
{
    MyFuncs::childStop(*this);
    app().myClickManager->removeEventListenerAll(*this);
    pandas_._remove();
    effects_._remove();
    // Also empties the array, so a later reloadItemPut or delItemPutAll finds no pointers to
    // removed items.
    removeAll(itemPutArray);
    goldPanda_mc._remove();
    koara_mc._remove();
}

void CharaField::play_loop()
{
    stepTrees();
    pandas_.stepHideClips();
    effects_.play_loop();
    // During a level-up the pandas and the golden panda stand still, while the trees, hide clips
    // and effects above go on.
    if (lvUpFlg)
        return stepLvUp();
    pandas_.stepPandas();
    goldPanda_mc.play_loop();
}

bool CharaField::_tapDown(Point touch)
{
    if (goldPanda_mc._isActive() && goldPanda_mc.boxContains(touch))
        goldPanda_mc.toNext();
    if (koara_mc._isActive() && koara_mc.boxContains(touch)) {
        // Once the tutorial is over a press sends the koala away; until then it asks for the next
        // page.
        if (app().stm->tutoStat() == Pro::TUTO_STAT_END)
            delKoara();
        else
            scene().tutoToNext(koara_mc);
    }
    return false;
}

bool CharaField::toujouGoldPanda()
{
    if (scene().isGoldPandaActive())
        return false;
    goldPanda_mc._set();
    // Moves it on at once, just as a press in _tapDown would.
    goldPanda_mc.toNext();
    return true;
}

void CharaField::reloadItemPut()
{
    for (int slot = 0; ItemPut * itemPut : itemPutArray) {
        const int item = app().stm->getPutItemNo(slot++);
        // A number outside the known item types leaves the slot free: with 5 types, 4 is shown but
        // -1 and 5 are not.
        if (item >= 0 && item < app().pro->getItemTypeNum())
            itemPut->_set(item);
        else
            itemPut->_del();
    }
}

void CharaField::delItemPutAll()
{
    for (ItemPut* itemPut : itemPutArray)
        itemPut->_del();
}

void CharaField::startLvUp()
{
    lvUpFlg = true;
    pandas_.duckAll();
    if (goldPanda_mc._isActive())
        goldPanda_mc._hide();
    delKoara();
}

void CharaField::stepLvUp()
{
    // Runs for three seconds in all. The trees start to shrink after the first, which leaves about
    // two before the flag is cleared.
    if (lvUpCnt.tick())
        lvUpFlg = false;
    else if (lvUpCnt.count() == framesBeforeShrinking)
        dispLvUpTreeEff();
}

void CharaField::stepTrees()
{
    const TreeTweens::TreeEffStat ended = trees_.step();
    if (ended == TreeTweens::TREE_EFF_TIJIMU)
        call_endTreeEff();
    else if (ended == TreeTweens::TREE_EFF_NOBIRU)
        call_endTreeEff2();
}

void CharaField::dispLvUpTreeEff()
{
    trees_.start(TreeTweens::TREE_EFF_TIJIMU, scene().treeEffBaseMC());
    // The items go as soon as the shrinking starts, not when it ends.
    delItemPutAll();
}

void CharaField::dispLvUpTreeEff2()
{
    trees_.start(TreeTweens::TREE_EFF_NOBIRU, scene().treeEff2BaseMC());
    effects_.scareBirds(trees_.bushRects());
}

void CharaField::call_endTreeEff2()
{
    trees_.unwrap();
    // Sets the items from the current status once the trees have finished growing.
    reloadItemPut();
}

} // namespace lunvasso
