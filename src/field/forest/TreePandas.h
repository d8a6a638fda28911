#pragma once

#include "field/forest/TreeRoles.h"

#include <deque>

namespace lunvasso {

class SetMarkar;

/// The pandas of one forest. Each marker of the layout becomes a slot of three roles, at the
/// marker's place and depth, and the character records follow what happens in the slots.
class TreePandas : public FieldMember {
public:
    explicit TreePandas(Container& layer) : layer_(layer) {}

    /// Replaces the layout's markers by slots and puts back the pandas that the records name.
    void _init(Main& main, FieldHost& scene);
    void _remove();

    int MARKAR_NUM() const { return static_cast<int>(markarVector.size()); }
    /// Whether the layout has room for as many pandas as the green level allows.
    bool hasEnoughMarkers() const { return MARKAR_NUM() >= toujouNumMax; }

    bool addChara(int count);
    bool setChara(int id, const Markar& markar, bool restart);
    void delChara(int slot);
    PandaA* getActiveChara() const;

    /// Drops the first panda under the point that the scene lets fall.
    bool knockDownAt(Point point);
    void knockDownAll();
    /// Every panda gives way to its hide clip, but stays active.
    void duckAll();

    void stepHideClips() { stepAll(charaTempHideVector); }
    void stepPandas();

private:
    void addSlot(SetMarkar& marker);
    template <class Role, class... Args>
    Role* addRoleAt(const SetMarkar& marker, Args&... args);
    void restore();
    Markar* getUsableMarkarRandom();
    void toujouChara(const Markar& markar, int charaType);
    int getFreeID();
    bool knockDown(PandaA& panda);

    Container& layer_;
    int toujouNumMax = 0;
    std::deque<Markar> markarVector; ///< The roles refer to these, so they must not move.
    ActorPool<PandaA> charaVector;
    ActorPool<PandaToujou> charaToujouVector;
    ActorPool<PandaTempHide> charaTempHideVector;
};

} // namespace lunvasso
