/*
 * Plays the growth of the forest in two stages: a timed one with the old trees, then one that
 * lasts until the header is active again.
 */
#include "scene/rules/LevelUp.h"

#include "field/forest/CharaField.h"
#include "scene/TitleScene.h"
#include "scene/hud/Header.h"
#include "state/StatusManager.h"

namespace lunvasso {

void LevelUp::dispGreenLvUp()
{
    lvUpStat = LVUP_STAT_ANIME;
    scene.hud.closeSides();
    scene.charaField().startLvUp();
    scene.charaField().delItemPutAll();
    CharaField::expectGreenLv(stm.greenLv());
}

void LevelUp::play_loop()
{
    if (lvUpStat == LVUP_STAT_ANIME && lvUpCnt.tick())
        growNewForest();
    else if (lvUpStat == LVUP_STAT_POPUP && scene.hud.header._isActive())
        lvUpStat = LVUP_STAT_NONE; // The dialog has closed and the header is back.
}

void LevelUp::growNewForest()
{
    lvUpStat = LVUP_STAT_POPUP;
    // The new level goes in first, so that the tree effect plays on the new forest.
    scene.setCharaFieldGreenLv();
    scene.charaField().dispLvUpTreeEff2();
    scene.dialogs.openGreenLvUpPop();
}

} // namespace lunvasso
