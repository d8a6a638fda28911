#pragma once

#include "field/forest/ForestEffects.h"
#include "field/forest/TreePandas.h"
#include "field/forest/TreeTweens.h"
#include "field/visitors/GoldPanda1.h"
#include "field/visitors/Koara.h"

namespace lunvasso {

class ItemPut;

/// The forest layer: the trees of one green level with the pandas in them, the placed items, the
/// golden panda and the koala. It stands behind the layouts CharaFieldEx0 to CharaFieldEx9, lies at
/// the scene's origin, and is replaced at every level-up. Nothing of it is stored: it is built from
/// the character records and the scene's state.
class CharaField : public Clip, public FieldMember {
public:
    explicit CharaField(const ClipClass& layout);

    /// A new layer in the layout of that green level; add it to the scene, then _init it.
    static std::shared_ptr<CharaField> forGreenLv(int greenLv);
    /// Has the forest of that level painted beforehand, which takes longer than a frame.
    static void expectGreenLv(int greenLv);

    /// It may ask the scene about the golden panda, so the scene must know this layer already.
    void _init(Main& main, FieldHost& scene);
    void _remove();
    void play_loop();

    /// A press on the golden panda or the koala. It is never kept from others: always false.
    bool _tapDown(Point touch);
    /// Knocks down at most one panda under the finger.
    bool _tapMove(Point touch) { return pandas_.knockDownAt(touch); }

    /// Starts up to that many pandas appearing. False when the level's cap leaves room for none.
    bool addChara(int count) { return pandas_.addChara(count); }
    /// Seats a panda at the marker; without `restart` it has settled already. False when one sits
    /// there.
    bool setChara(int id, const Markar& markar, bool restart = true)
    {
        return pandas_.setChara(id, markar, restart);
    }
    void delChara(int slot) { pandas_.delChara(slot); }
    /// Every settled panda falls.
    void setFallCharaAll() { pandas_.knockDownAll(); }
    /// The first settled panda in marker order, or null.
    PandaA* getActiveChara() const { return pandas_.getActiveChara(); }

    void startFever() { effects_.setShower(true); }
    void endFever() { effects_.setShower(false); }
    void dispRandomSasaEffect() { effects_.dispRandomSasaEffect(); }
    /// False when all leaf effects are in use.
    bool dispLeafEffect(int x, int y) { return effects_.dispLeafEffect(x, y); }

    void setGoldPanda() { goldPanda_mc._set(); }
    /// Shows the golden panda as caught, unless one is active on either layer.
    bool toujouGoldPanda();
    void delGoldPanda() { goldPanda_mc._del(); }
    void setKoara() { koara_mc._set(); }
    void delKoara() { koara_mc._del(); }

    void reloadItemPut();
    void delItemPutAll();

    /// On the old layer of a level-up: everyone hides, and a second later the trees shrink.
    void startLvUp();
    /// On the new layer: the trees spring up and birds fly out.
    void dispLvUpTreeEff2();

    GoldPanda1& goldPanda_mc = child<GoldPanda1>("goldPanda_mc");
    Koara& koara_mc = child<Koara>("koara_mc");
    /// Where the golden panda rustles.
    const DisplayObject& fallArea_mc = child("fallArea_mc");

private:
    void initVisitors();
    void initItemSlots();
    void stepLvUp();
    void stepTrees();
    void dispLvUpTreeEff();
    /// Shrunken trees stay as they are: their forest is about to be replaced.
    void call_endTreeEff() {}
    void call_endTreeEff2();

    DisplayObject& error_mc = child("error_mc");
    TreePandas pandas_{*this};
    TreeTweens trees_{*this};
    ForestEffects effects_;
    ActorPool<ItemPut> itemPutArray;
    bool lvUpFlg = false;
    FrameCounter lvUpCnt{framesIn(3)};
};

} // namespace lunvasso
