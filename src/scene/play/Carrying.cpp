/*
 * Lets the player drag one panda, to which others cling, and to those others again. startCharaDrag
 * begins a carry, play_loop moves the dragged panda after the pointer and catches at most one more
 * in each step, and endCharaDrag puts it on the ground or drops its record. charaStickTargetNum
 * holds the pandas of the present carry by id, with the number that clings to each.
 */
#include "scene/play/Carrying.h"

#include "field/FieldGeometry.h"
#include "field/air/PandaStick.h"
#include "field/air/PandaTsumami.h"
#include "field/ground/CharaField2.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "scene/Glide.h"
#include "scene/TitleScene.h"
#include "shell/DepthSort.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "shell/util/Pool.h"
#include "state/CharaDataManager.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr int topMargin = 100;
constexpr int hangBelowFinger = 50;
constexpr bool touched = true;

} // namespace

// The limits are read once, so a footer that moves later does not shift DRAG_BOTTOM.
Carrying::Carrying(TitleScene& owner)
    : SceneMember(owner), charaDrag_mc(owner.child<PandaTsumami>("charaDrag_mc")),
      DRAG_TOP(main.stdY + topMargin), DRAG_BOTTOM(toInt(owner.child("footer").y())),
      DRAG_LEFT(main.stdX), DRAG_RIGHT(main.stdX + main.displayWidth)
{
}

void Carrying::_init()
{
    scene.raiseToTop(charaDrag_mc);
    charaDrag_mc._init(main, scene);
    charaStickVector = addPool<PandaStick>(scene, CHARA_STICK_NUM, main, scene);
}

void Carrying::play_loop()
{
    stepAll(charaStickVector);
    if (isCarrying()) {
        dragMouseChara();
        catchOnePanda();
    }
    for (PandaStick* panda : charaStickVector) {
        // The isKyuin test keeps a panda that is already on its way from being sent again in each
        // step.
        if (panda->_isActive() && !panda->isKyuin() && isDueForBox(*panda))
            panda->setKyuin(scene.charaField2.mainPanda_mc);
    }
    DepthSort::sortY(charaStickVector, scene);
}

void Carrying::_remove()
{
    tearDownAll(charaStickVector);
}

bool Carrying::startCharaDrag(int id, int x, int y)
{
    if (isCarrying() || !isRegistered(id))
        return false;
    charaDragFlg = true;
    charaDrag_mc.setPosition(pointAt(x, y));
    charaDrag_mc._set(id);
    playSE(SoundMaster::SE_Tsumami);
    main.cdm->updateCharaData(id, CharaStat::CHARA_STAT_TSUMAMI);
    // Assigning a new list, rather than adding to it, drops the pandas of the last carry.
    charaStickTargetNum = {{id, 0}};
    return true;
}

bool Carrying::endCharaDrag()
{
    if (!isCarrying())
        return false;
    CharaField2& ground = scene.charaField2;
    const int id = charaDrag_mc.id();
    PandaB* dropped = ground.setKyuinChara(id, toInt(charaDrag_mc.x()), toInt(charaDrag_mc.y()));
    if (dropped) {
        main.cdm->updateCharaData(id, CharaStat::CHARA_STAT_KYUIN, CharaData::NO_MARKAR, touched);
        dropped->setKyuin(ground.mainPanda_mc);
    } else {
        // Without a panda on the ground nothing stands for this id any more, so its record goes
        // too.
        main.cdm->deleteCharaData(id);
    }
    charaDragFlg = false;
    charaDrag_mc._del();
    // Those that clung to the dragged panda pass to the dropped one. If that is null they have no
    // carrier, and isDueForBox lets them go.
    for (PandaStick* panda : charaStickVector) {
        if (panda->getStickTarget() == &charaDrag_mc)
            panda->setStickTarget(dropped);
    }
    return true;
}

void Carrying::dragMouseChara()
{
    const Point finger = runtime().stage().pointer();
    // The shift comes before the clamp: a pointer at y 300 aims at 350, and one beyond the limits
    // still gives a target within them.
    const Point target =
        pointAt(std::clamp(toInt(finger.x), DRAG_LEFT, DRAG_RIGHT),
                std::clamp(toInt(finger.y + hangBelowFinger), DRAG_TOP, DRAG_BOTTOM));
    charaDrag_mc.setPosition(aFifthToward(target, charaDrag_mc.position()));
}

void Carrying::catchOnePanda()
{
    // The dragged panda catches first, then the clinging ones in pool order.
    if (catchWith(charaDrag_mc))
        return;
    for (const PandaStick* carrier : charaStickVector) {
        if (carrier->_isActive() && catchWith(*carrier))
            return;
    }
}

bool Carrying::catchWith(const PandaRole& carrier)
{
    PandaB* panda = scene.charaField2.getHitCharaBtoObj(carrier);
    if (!panda || !startCharaStick(panda->id(), toInt(panda->x()), toInt(panda->y()), carrier))
        return false;
    // Removed only once its clinging double has taken over id and place; when startCharaStick
    // refuses, the panda stays on the ground.
    panda->_del();
    return true;
}

bool Carrying::startCharaStick(int id, int x, int y, const PandaRole& carrier)
{
    // A straggler from an earlier carry is not listed, and carries nothing.
    const auto load = charaStickTargetNum.find(carrier.id());
    if (!isRegistered(id) || load == charaStickTargetNum.end() ||
        load->second >= CHARA_STICK_TARGET_NUM_MAX)
        return false;
    PandaStick* panda = getDeactiveStickChara();
    if (!panda)
        return false;
    panda->setPosition(pointAt(x, y));
    panda->_set(id, carrier);
    // Counted before the next line inserts, since an insertion can invalidate iterators in some
    // kinds of map.
    ++load->second;
    // Listed with a load of 0, the new panda can itself catch others from the next step on.
    charaStickTargetNum[id] = 0;
    main.cdm->updateCharaData(id, CharaStat::CHARA_STAT_STICK, CharaData::NO_MARKAR, touched);
    return true;
}

PandaStick* Carrying::getDeactiveStickChara() const
{
    return firstFree(charaStickVector);
}

bool Carrying::isDueForBox(const PandaStick& panda) const
{
    // Over the centre a panda waits for the end of the carry, even if its carrier is gone.
    if (panda.boxOverlaps(scene.charaField2.centerArea_hitArea))
        return !isCarrying();
    // The cast gives null for no target and for one that is not a PandaRole; both count as a lost
    // carrier.
    const auto* carrier = dynamic_cast<const PandaRole*>(panda.getStickTarget());
    return !carrier || !carrier->_isActive();
}

bool Carrying::isRegistered(int id) const
{
    return stm.isCharaZukanRegistered(main.cdm->getCharaTypeID(id));
}

} // namespace lunvasso
