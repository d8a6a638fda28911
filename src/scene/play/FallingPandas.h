#pragma once

#include "field/FieldActor.h"
#include "scene/SceneMember.h"

namespace lunvasso {

class PandaFall;

/// The pandas between the trees and the ground.
class FallingPandas : SceneMember {
public:
    static constexpr int CHARA_FALL_NUM = 34;

    using SceneMember::SceneMember;

    void _init();
    void play_loop();
    void _remove();

    /// False when too many are falling already.
    bool startCharaFall(int id, int x, int y);
    /// The panda rolls onto the ground; if that is crowded, another leaves for the box.
    void call_endCharaFall(int id, int x, int y);

private:
    PandaFall* getDeactiveFallChara() const;

    ActorPool<PandaFall> charaFallVector;
};

} // namespace lunvasso
