#pragma once

#include "ending/Troop.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class KoaraGauge;
class NokoriBoard;
class PandaGauge;

/// The fight itself, played on the ending scene's layout: each species in turn leaps up, is named,
/// flies at its koala and takes its own number off the koalas'.
class Battle {
public:
    enum GameStat {
        GAME_STAT_NONE = 0,   ///< Waits for the next species to be sent.
        GAME_STAT_TOUJOU = 1, ///< It leaps up.
        GAME_STAT_NAME = 2,
        GAME_STAT_ATTACK = 3, ///< It flies.
        GAME_STAT_FALL = 4,   ///< The koala falls.
    };
    enum class Outcome { Open, Won, Lost };

    static constexpr int GAME_CNT_TOUJOU = framesIn(0.5);
    static constexpr int GAME_CNT_NAME = framesIn(1.5);
    static constexpr int GAME_CNT_FALL = framesIn(0.5);
    static constexpr int ATTACK_SPEED = 20; ///< Units a frame.

    /// Puts a holder for a standing and for a falling panda on every koala's perch, above all else.
    /// Throws unless the layout has a koala for each species.
    Battle(Main& root, Clip& scene);

    GameStat gameStat() const { return gameStat_; }
    /// Whether there is anyone left to send.
    bool hasPandas() const;

    /// Does nothing while a species is under way.
    void sendNext();
    /// One frame. The outcome is told when the last koala has fallen or the pandas have run out.
    Outcome play_loop();
    /// All the koalas come back and throw the pandas off.
    void rout() const;
    void _remove();
    /// Takes pandas and koalas out of the scene.
    void _delete();

private:
    void muster(Clip& scene);
    void enter(GameStat stat, int limit);
    void showPandasLeft() const;
    void announce();
    void takeOff();
    void hit();
    Outcome decide();

    Main& main;
    Clip& toujou_mc;
    Clip& name_mc;
    Clip& reduce_eff;
    Clip& attack_mc;
    Clip& koaraFall_mc;
    NokoriBoard& nokori_board;
    PandaGauge& panda_gauge;
    KoaraGauge& koara_gauge;

    std::vector<Troop> troops_;
    const int koaraNumMax;
    int koaraNum; ///< May go below 0.
    const int pandaNumMax;
    int pandaNum;
    const int ATTACK_CNT_MAX; ///< One attack for each species.
    int attackCnt = 0;        ///< The next species to hit.
    GameStat gameStat_ = GAME_STAT_NONE;
    FrameCounter gameCnt;
    double moveX = 0; ///< The flight's step a frame.
    double moveY = 0;
};

} // namespace lunvasso
