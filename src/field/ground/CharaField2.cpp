/*
 * Runs the ground with its walking pandas, bamboo spots, smoke puffs, box panda and gold panda.
 * _init builds the pools and enters spots and pandas in a depth list, which play_loop sorts by
 * height on the screen after the movement of the frame. Pandas are taken from a fixed pool by
 * setChara, which also updates their records; a separate pool serves those that setKyuinChara
 * starts. While a newly found species is being registered, touches are ignored.
 */
#include "field/ground/CharaField2.h"

#include "field/FieldGeometry.h"
#include "field/FieldHost.h"
#include "shell/DepthSort.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/MyUtil.h"
#include "shell/SoundMaster.h"
#include "shell/util/Pool.h"
#include "state/CharaDataManager.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr double parkingX = -5000;
constexpr double lowestRestoredShare = 0.95; ///< Of the walk area's bottom.

constexpr int blockingDistance = 30;
constexpr int blockingWindowDegrees = 135;

constexpr int smokeRingPoints = 20;
constexpr double smokeRingRadius = 60;
constexpr Point smokeRingOffset{0, -20}; ///< From the box panda.

Point offsetBetween(const DisplayObject& from, const DisplayObject& to)
{
    return wholePoint(to.position() - from.position());
}

} // namespace

CharaField2::CharaField2(const ClipClass& layout) : Clip(layout)
{
    ignorePointer();
}

void CharaField2::_init(Main& main, FieldHost& scene)
{
    FieldMember::_init(main, scene);
    areaLeft_ = main.stdX;
    areaRight_ = main.stdX + main.displayWidth;
    areaTop_ = toInt(child("putArea2_mc").y());
    areaBottom_ = scene.DRAG_BOTTOM();

    initSpots();
    pandas_ = addPandas(CHARA_B_NUM);
    suckInPandas_ = addPandas(CHARA_B_KYUIN_NUM);
    puffs_ = addPool<KemuriEffect>(*this, KEMURI_EFF_NUM, main, scene);

    // On a taller screen stdY is negative: at -40 the box panda and its areas move down by 20. All
    // three move alike, so that they still fit together.
    const Point toMiddleOfGround{0, -main.stdY / 2.0};
    mainPanda_mc.moveBy(toMiddleOfGround);
    centerArea_mc.moveBy(toMiddleOfGround);
    centerArea_hitArea.moveBy(toMiddleOfGround);
    mainPanda_mc._init(main, scene);

    // Needs the walk area and the filled pool, so it comes after both.
    restorePandas();
    // The pools have just added their pandas, so the gold panda has to be raised above them again.
    raiseToTop(goldPanda_mc);
    goldPanda_mc._init(main, scene, *this);
}

/// On a larger screen the spots spread: sideways by half the extra width, and down from the first
/// by all the extra height.
void CharaField2::initSpots()
{
    const Point hub{Main::stageWidth / 2.0, child("sasa0").y()};
    const double extraWidth = -2.0 * app().stdX;
    const double extraHeight = -2.0 * app().stdY;
    for (int number = 0; number < SASA_NUM; ++number) {
        Sasa& spot = child<Sasa>("sasa" + std::to_string(number));
        spot._init(app(), scene(), number);
        const Point offset = wholePoint(spot.position() - hub);
        // The shift grows with the distance from the hub. A spot half a stage width to the side
        // moves by a quarter of extraWidth, one a whole stage height below by all of extraHeight,
        // and one at the hub stays.
        spot.moveBy({offset.x * extraWidth / Main::stageWidth / 2,
                     offset.y * extraHeight / Main::stageHeight});
        spots_.push_back(&spot);
        depthList_.push_back(&spot);
    }
}

ActorPool<PandaB> CharaField2::addPandas(int count)
{
    auto pool = addPool<PandaB>(*this, count, app(), scene(), *this);
    for (PandaB* panda : pool) {
        panda->setX(parkingX);
        // Pandas stay in the depth list whether active or not, so setChara and delChara need not
        // touch it.
        depthList_.push_back(panda);
    }
    return pool;
}

void CharaField2::restorePandas()
{
    for (const int id : records().getIDVectorStat(CharaStat::CHARA_STAT_B)) {
        // Restored pandas get random places. With the area's bottom at 1000, none is put lower
        // than 950.
        const int x = MyUtil::xGetRandom(areaLeft_, areaRight_);
        const int y = MyUtil::xGetRandom(areaTop_, toInt(areaBottom_ * lowestRestoredShare));
        setChara(id, x, y, true);
    }
}

void CharaField2::_remove()
{
    tearDownAll(pandas_);
    tearDownAll(suckInPandas_);
    tearDownAll(spots_);
    tearDownAll(puffs_);
    goldPanda_mc._remove();
    mainPanda_mc._remove();
    app().myClickManager->removeEventListenerAll(*this);
}

void CharaField2::play_loop()
{
    if (!stepPandas())
        return;
    stepAll(suckInPandas_);
    stepAll(puffs_);
    goldPanda_mc.play_loop();
    mainPanda_mc.play_loop();
    // Sorting comes last, so that the drawing order fits the positions reached in this frame.
    DepthSort::sortY(depthList_, *this);
}

/// False when a new species has been found, which ends the frame there and then.
bool CharaField2::stepPandas()
{
    // The newcomer may have reached the box while its dialog showed it.
    if (charaRegisteringFlg && !isOnGround(charaRegisteringTypeNo))
        charaRegisteringFlg = false;

    for (PandaB* panda : pandas_) {
        if (!panda->_isActive())
            continue;
        // Asked before the panda moves. Pandas earlier in the pool have already been stepped in
        // this frame, while those after it wait for the next.
        if (announceIfNew(*panda))
            return false;
        // The announced species is registered by now and the field is stepping again, so touches
        // are let through once more.
        if (panda->charaType() == charaRegisteringTypeNo)
            charaRegisteringFlg = false;
        panda->play_loop();
    }
    return true;
}

bool CharaField2::announceIfNew(PandaB& panda)
{
    const int charaType = panda.charaType();
    // The dialog is tried only for an unregistered species. If the scene does not open it, nothing
    // is saved, and the next frame tries again.
    if (app().stm->isCharaZukanRegistered(charaType) || !scene().openShinshuPop(panda))
        return false;
    app().stm->saveCharaZukanRegister(charaType);
    charaRegisteringFlg = true;
    charaRegisteringTypeNo = charaType;
    return true;
}

// True means that the touch hit a panda, even if the scene refused the drag. A tap on the box
// panda gives false, whether or not the menu opens.
bool CharaField2::_tapDown(Point touch)
{
    if (charaRegisteringFlg)
        return false;
    int front = -1;
    for (int index = 0; const PandaB* panda : pandas_) {
        // Among overlapping pandas the one drawn on top wins: of child indices 12 and 15 it is 15,
        // whatever their order in the pool.
        if (panda->_isActive() && panda->boxContains(touch) &&
            (front < 0 || indexOf(*panda) > indexOf(*pandas_[front])))
            front = index;
        ++index;
    }
    if (front >= 0) {
        const PandaB& panda = *pandas_[front];
        // The panda leaves the ground only when the scene has accepted the drag; otherwise it
        // would vanish.
        if (scene().startCharaDrag(panda.id(), toInt(panda.x()), toInt(panda.y())))
            delChara(front);
        return true;
    }
    if (mainPanda_mc.boxContains(touch))
        playSE(scene().openMenuPop() ? SoundMaster::SE_BoxTap : SoundMaster::SE_SasaBtnLock);
    return false;
}

void CharaField2::_tapMove(Point touch)
{
    if (charaRegisteringFlg)
        return;
    // Every active panda under the touch is sent to the box, not just the front one.
    for (PandaB* panda : pandas_) {
        if (panda->_isActive() && panda->boxContains(touch))
            panda->setKyuin(mainPanda_mc);
    }
}

PandaB* CharaField2::setChara(int id, int x, int y, bool restore)
{
    PandaB* panda = firstFree(pandas_);
    // With the pool exhausted the panda is given up: its record is deleted, and the caller gets
    // null.
    if (!panda) {
        records().deleteCharaData(id);
        return nullptr;
    }
    panda->_set(id, x, y, restore);
    records().updateCharaData(id, CharaStat::CHARA_STAT_B);
    return panda;
}

void CharaField2::delChara(int index)
{
    if (index >= 0 && index < std::ssize(pandas_))
        pandas_[index]->_del();
}

bool CharaField2::isCharaOver() const
{
    // Exactly CHARAOVER_CHECK_NUM pandas are not yet too many.
    return records().getLastCharaNum2() > CHARAOVER_CHECK_NUM;
}

// Searches in pool order and passes only active pandas to the predicate, so the callers need not
// check for that. Null when none fits.
template <class Predicate>
PandaB* CharaField2::firstPanda(const Predicate& fits) const
{
    const auto found = std::ranges::find_if(
        pandas_, [&](const PandaB* panda) { return panda->_isActive() && fits(*panda); });
    return found == pandas_.end() ? nullptr : *found;
}

bool CharaField2::isOnGround(int charaType) const
{
    return firstPanda([&](const PandaB& panda) { return panda.charaType() == charaType; });
}

void CharaField2::setKyuinAnyCharaToBox(int spareId)
{
    // Were one that is leaving already chosen again, a fever would fill the ground faster than it
    // empties, and pandas that find no place to land would be lost.
    const auto mayLeave = [&](const PandaB& panda) {
        return panda.id() != spareId && panda.actMode() != ACT_MODE_KYUIN;
    };
    // When no panda qualifies, nobody leaves.
    if (PandaB* leaver = firstPanda(mayLeave))
        leaver->setKyuin(mainPanda_mc);
}

// Unlike setChara this leaves the records alone, even when no panda is free and the result is
// null.
PandaB* CharaField2::setKyuinChara(int id, int x, int y)
{
    PandaB* panda = firstFree(suckInPandas_);
    if (panda)
        panda->_set(id, x, y);
    return panda;
}

bool CharaField2::ikuseiSasa()
{
    // Works on a copy, from which the spots already active are struck. False means that none was
    // bare.
    std::vector<Sasa*> bare = spots_;
    std::erase_if(bare, [](const Sasa* spot) { return spot->_isActive(); });
    if (bare.empty())
        return false;
    bare[MyUtil::xGetRandom(0, static_cast<int>(bare.size()) - 1)]->_set();
    return true;
}

void CharaField2::dispRandomKemuriEffect()
{
    // The ring's points lie 360 / 20 = 18 degrees apart. Draws from 1 to 20 give 18 to 360
    // degrees, so each point occurs once; a 5 gives 90.
    const double degrees = 360.0 / smokeRingPoints * MyUtil::xGetRandom(1, smokeRingPoints);
    const Point place =
        unitAt(degrees) * smokeRingRadius + mainPanda_mc.position() + smokeRingOffset;
    firstFreeElseOldest(puffs_)._set(toInt(place.x), toInt(place.y));
}

void CharaField2::setFallGoldPanda(int x, int y)
{
    goldPanda_mc.setPosition(pointAt(x, y));
    goldPanda_mc._set();
}

PandaB* CharaField2::getHitCharaBtoObj(const DisplayObject& object) const
{
    const Rect box = object.stageBounds();
    // Tests the panda's position, not its box. The bounds are in stage coordinates and the
    // position is in the field's, so the two systems must coincide.
    return firstPanda([&](const PandaB& panda) { return box.contains(panda.position()); });
}

PandaB* CharaField2::getOthersCharaHit(const PandaB& panda, int radius) const
{
    return firstPanda([&](const PandaB& other) {
        // The panda itself is left out, since its distance of 0 would otherwise count as a hit.
        return &other != &panda && isWithin(offsetBetween(panda, other), radius);
    });
}

PandaB* CharaField2::getOthersCharaWalkHit(const PandaB& panda, int heading) const
{
    return firstPanda([&](const PandaB& other) {
        const Point offset = offsetBetween(panda, other);
        // Both conditions must hold: a close panda outside the window around the heading does not
        // block the way, nor does a distant one ahead.
        return &other != &panda && isWithin(offset, blockingDistance) &&
               liesAhead(offset, heading, blockingWindowDegrees);
    });
}

std::vector<Sasa*> CharaField2::getHitSasa(int x, int y, int radius) const
{
    std::vector<Sasa*> near;
    for (Sasa* spot : spots_) {
        // Bare spots do not count, so the result may be empty even with spots in reach.
        if (spot->_isActive() && isWithin(wholePoint(spot->position() - pointAt(x, y)), radius))
            near.push_back(spot);
    }
    return near;
}

bool CharaField2::hitTestPoint_putArea(int x, int y) const
{
    return putArea_mc.shapeContains(pointAt(x, y));
}

} // namespace lunvasso
