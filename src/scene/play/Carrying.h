#pragma once

#include "field/FieldActor.h"
#include "scene/SceneMember.h"

#include <map>

namespace lunvasso {

class PandaRole;
class PandaStick;
class PandaTsumami;

/// The panda under the finger and the bunch that clings to it. Each one holds up to two more, and
/// when the player lets go they follow one another into the box.
class Carrying : SceneMember {
public:
    static constexpr int CHARA_STICK_NUM = 30;
    static constexpr int CHARA_STICK_TARGET_NUM_MAX = 2;

    /// Takes the drag box from the layout, so nothing of that may have moved yet.
    explicit Carrying(TitleScene& owner);

    void _init();
    void play_loop();
    void _remove();

    /// False when one is carried already, or this one's species has not been registered yet.
    bool startCharaDrag(int id, int x, int y);
    /// False when nothing was carried.
    bool endCharaDrag();
    bool isCarrying() const { return charaDragFlg; }

    PandaTsumami& charaDrag_mc;
    // The carried panda stays within these.
    const int DRAG_TOP;
    const int DRAG_BOTTOM;
    const int DRAG_LEFT;
    const int DRAG_RIGHT;

private:
    void dragMouseChara();
    void catchOnePanda();
    bool catchWith(const PandaRole& carrier);
    bool startCharaStick(int id, int x, int y, const PandaRole& carrier);
    PandaStick* getDeactiveStickChara() const;
    bool isDueForBox(const PandaStick& panda) const;
    bool isRegistered(int id) const;

    bool charaDragFlg = false;
    ActorPool<PandaStick> charaStickVector;
    /// For each panda of the present carry, by id: how many cling to it.
    std::map<int, int> charaStickTargetNum;
};

} // namespace lunvasso
