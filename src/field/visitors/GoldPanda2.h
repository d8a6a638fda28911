#pragma once

#include "field/visitors/Visitor.h"

namespace lunvasso {

class CharaField2;

/// The golden panda once it has dropped. It falls into the put area and sits out any fever; its
/// get-up clip then starts the gold time and takes it away.
class GoldPanda2 : public Visitor {
public:
    enum Stat { STAT_FALL = 1, STAT_SIT = 2 };

    GoldPanda2();

    void _init(Main& main, FieldHost& scene, const CharaField2& ground);
    /// Starts falling from where it stands.
    void _set() { playSection(STAT_FALL, "FRAME_FALL"); }
    void _del();
    void play_loop();
    void startGoldPandaTime();

private:
    void fall();
    void getUpWhenCalm();

    const CharaField2* ground_ = nullptr;
};

} // namespace lunvasso
