#pragma once

#include "field/effects/KemuriEffect.h"
#include "field/ground/MainPanda.h"
#include "field/ground/PandaB.h"
#include "field/ground/Sasa.h"
#include "field/visitors/GoldPanda2.h"

namespace lunvasso {

/// The ground layer: the box panda, the pandas that walk around it and the bamboo that they eat. It
/// lies at the scene's origin, so its coordinates are the stage's.
class CharaField2 : public Clip, public FieldMember {
public:
    static constexpr int CHARA_B_NUM = 60;
    static constexpr int CHARA_B_KYUIN_NUM = 20;
    static constexpr int CHARAOVER_CHECK_NUM = 20;
    static constexpr int SASA_NUM = 10;
    static constexpr int KEMURI_EFF_NUM = 8;

    explicit CharaField2(const ClipClass& layout);

    /// Fits the layout to the visible area and scatters the saved ground pandas over it.
    void _init(Main& main, FieldHost& scene);
    void _remove();
    void play_loop();

    // The walk area.
    int AREA_LEFT() const { return areaLeft_; }
    int AREA_RIGHT() const { return areaRight_; }
    int AREA_TOP() const { return areaTop_; }
    int AREA_BOTTOM() const { return areaBottom_; }

    /// Offers the frontmost panda under the finger to be picked up, and is true if there was one.
    /// Otherwise a press on the box panda asks for the menu.
    bool _tapDown(Point touch);
    /// Sends every panda under the finger into the box.
    void _tapMove(Point touch);

    /// Puts a panda on the ground. When none is free the record is deleted and the result is null.
    PandaB* setChara(int id, int x, int y, bool restore = false);
    /// Takes the panda with that place in the pool off the ground.
    void delChara(int index);
    /// Whether the ground is crowded. Pandas swiped toward the box still count.
    bool isCharaOver() const;
    /// Sends the first panda with another id into the box that is not on its way there yet.
    void setKyuinAnyCharaToBox(int spareId = PandaRole::ID_NONE);
    /// A panda to carry one that was let go; the caller sends it off. Null when none is free.
    PandaB* setKyuinChara(int id, int x, int y);

    /// Bamboo comes up at one more spot; false when it stands at all.
    bool ikuseiSasa();
    void dispRandomKemuriEffect();
    void setFallGoldPanda(int x, int y);

    // These give the first active ground panda that fits, in pool order, or null.

    /// It stands within the object's bounding box.
    PandaB* getHitCharaBtoObj(const DisplayObject& object) const;
    PandaB* getOthersCharaHit(const PandaB& panda, int radius) const;
    /// It is in the way of a step with that heading, in degrees.
    PandaB* getOthersCharaWalkHit(const PandaB& panda, int heading) const;

    /// The spots within the radius at which bamboo stands.
    std::vector<Sasa*> getHitSasa(int x, int y, int radius) const;
    bool hitTestPoint_putArea(int x, int y) const;

    MainPanda& mainPanda_mc = child<MainPanda>("mainPanda_mc");
    DisplayObject& centerArea_mc = child("centerArea_mc");
    /// A stuck panda that reaches it is drawn into the box.
    DisplayObject& centerArea_hitArea = child("centerArea_hitArea");
    GoldPanda2& goldPanda_mc = child<GoldPanda2>("goldPanda_mc");

private:
    void initSpots();
    ActorPool<PandaB> addPandas(int count);
    void restorePandas();
    bool stepPandas();
    bool announceIfNew(PandaB& panda);
    bool isOnGround(int charaType) const;
    template <class Predicate>
    PandaB* firstPanda(const Predicate& fits) const;

    const DisplayObject& putArea_mc = child("putArea_mc");
    int areaLeft_ = 0;
    int areaRight_ = 0;
    int areaTop_ = 0;
    int areaBottom_ = 0;

    ActorPool<Sasa> spots_;
    ActorPool<PandaB> pandas_;
    ActorPool<PandaB> suckInPandas_;
    ActorPool<KemuriEffect> puffs_;
    std::vector<DisplayObject*> depthList_;
    /// The discovery lock: from the finding of a new species until the ground steps a panda of it
    /// again, touches are ignored, so that the newcomer is still there when its dialog closes.
    bool charaRegisteringFlg = false;
    int charaRegisteringTypeNo = -1; ///< The species that the lock waits for.
};

} // namespace lunvasso
