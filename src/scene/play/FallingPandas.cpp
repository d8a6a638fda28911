/*
 * Drops pandas from a fixed pool to a random height on the walk area and passes them to the ground
 * when their fall ends. The falling panda and the one on the ground are separate objects; only
 * species and position go from one to the other.
 */
#include "scene/play/FallingPandas.h"

#include "field/air/PandaFall.h"
#include "field/ground/CharaField2.h"
#include "scene/TitleScene.h"
#include "shell/MyUtil.h"
#include "shell/util/Pool.h"

namespace lunvasso {

namespace {

constexpr int landingMargin = 100; ///< Above the bottom of the walk area.

} // namespace

void FallingPandas::_init()
{
    charaFallVector = addPool<PandaFall>(scene, CHARA_FALL_NUM, main, scene);
}

void FallingPandas::play_loop()
{
    stepAll(charaFallVector);
}

void FallingPandas::_remove()
{
    tearDownAll(charaFallVector);
}

PandaFall* FallingPandas::getDeactiveFallChara() const
{
    return firstFree(charaFallVector);
}

bool FallingPandas::startCharaFall(int id, int x, int y)
{
    PandaFall* panda = getDeactiveFallChara();
    // With the pool used up, neither the tutorial nor the fever hears of a fall.
    if (!panda)
        return false;
    const CharaField2& ground = scene.charaField2;
    // For a walk area from 400 to 800 the landing height is drawn between 400 and 700.
    const int landingY =
        MyUtil::xGetRandom(ground.AREA_TOP(), ground.AREA_BOTTOM() - landingMargin);
    panda->_set(id, x, y, landingY);
    scene.tutorial.tutoToNext(Tutorial::Cue::PandaFalls);
    scene.fever.scoreFall(id, x, y);
    return true;
}

void FallingPandas::call_endCharaFall(int id, int x, int y)
{
    CharaField2& ground = scene.charaField2;
    PandaB* panda = ground.setChara(id, x, y);
    if (!panda)
        return;
    panda->act_fall();
    // Asked only after the newcomer has been placed.
    if (ground.isCharaOver())
        ground.setKyuinAnyCharaToBox(id);
}

} // namespace lunvasso
