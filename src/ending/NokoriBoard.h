#pragma once

#include "ending/BattleBoard.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class Main;
class SoundMaster;

/// The board that counts the pandas still to be sent, and shakes at a call for more than there are.
class NokoriBoard : public BattleBoard {
public:
    static constexpr int VIB_CNT_MAX = 11;

    NokoriBoard() : BattleBoard("NokoriBoard") {}

    /// Takes the present position as the one to shake about.
    void _init(Main& main);
    /// From 0 on the figure stays red: the count only falls.
    void disp(int count);
    /// Beeps, and shakes from the start.
    void dispVib();
    void play_loop() override;

private:
    SoundMaster* soundMaster = nullptr;
    Point home_;
    bool vibFlg = false;
    FrameCounter vibCnt{VIB_CNT_MAX};
};

} // namespace lunvasso
