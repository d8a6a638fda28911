#pragma once

#include "field/visitors/Visitor.h"

namespace lunvasso {

class CharaField;

/// The golden panda of the forest. It rustles through the bushes; one press makes it show itself
/// and a second drops it to the ground.
class GoldPanda1 : public Visitor {
public:
    enum Stat { STAT_GASAGOSO = 1, STAT_TOUJOU = 2, STAT_HIDE = 3 };
    static constexpr double MOVE_SPEED = 0.5;

    GoldPanda1() : Visitor("GoldPanda1") {}

    void _init(Main& main, FieldHost& scene, CharaField& forest);
    /// Starts rustling where it stands.
    void _set();
    /// Answers a press.
    void toNext();
    /// Ducks away for a level-up, but stays active.
    void _hide() { playSection(STAT_HIDE, "FRAME_HIDE"); }
    void _del() { deactivate(); }
    void play_loop();

private:
    void wander();

    CharaField* forest_ = nullptr;
    int moveKakudo = 0; ///< The heading, in degrees.
};

} // namespace lunvasso
