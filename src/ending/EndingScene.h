#pragma once

#include "ending/Battle.h"
#include "shell/IFScene.h"

namespace lunvasso {

class WaitingClip;

/// The last scene: every panda ever collected against the 30000 koalas. It leads through the
/// introduction and the explanation to the battle, and from its outcome back to the game.
class EndingScene : public Clip, public IFScene {
public:
    enum SceneStat {
        SCENE_STAT_NONE = -1,    ///< The introduction waits for a tap.
        SCENE_STAT_JUNBI = 0,    ///< It leaves.
        SCENE_STAT_SETSUMEI = 1, ///< The explanation is up, and cannot be dismissed yet.
        SCENE_STAT_START = 2,    ///< It waits for a tap.
        SCENE_STAT_GAME = 3,
        SCENE_STAT_LOSE = 4,  ///< The koalas come back.
        SCENE_STAT_LOSE2 = 5, ///< The losing dialog.
        SCENE_STAT_WIN = 6,   ///< The pandas dance.
        SCENE_STAT_WIN2 = 7,  ///< The winning clip plays.
        SCENE_STAT_WIN3 = 8,  ///< It waits for the back button.
    };

    static constexpr int SCENE_CNT_JUNBI = framesIn(0.5);
    static constexpr int SCENE_CNT_SETSUMEI = framesIn(1);
    static constexpr int SCENE_CNT_LOSE = framesIn(5);
    static constexpr int SCENE_CNT_WIN = framesIn(8);
    static constexpr int SCENE_CNT_WIN2 = 120;

    EndingScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;
    void _delete() override;

    SceneStat sceneStat() const { return sceneStat_; }
    Battle::GameStat gameStat() const { return battle_.gameStat(); }

private:
    void enter(SceneStat stat, int limit = 0);
    void endPhase();
    void stepBattle();
    void win();
    void lose();
    void hideScenery();

    void tapIntroduction();
    void tapScene();
    void tapButton();
    void tapClose();
    void returnToGame();

    Main& main;
    WaitingClip& koaranomori_mc;
    WaitingClip& lose_mc;
    NokoriBoard& nokori_board;
    Clip& setsumei_mc = child<Clip>("setsumei_mc");
    Clip& panda_gauge = child<Clip>("panda_gauge");
    Clip& koara_gauge = child<Clip>("koara_gauge");
    Clip& lunvasso_mc = child<Clip>("lunvasso_mc");
    Clip& back_btn = child<Clip>("back_btn");

    Battle battle_;
    SceneStat sceneStat_ = SCENE_STAT_NONE;
    FrameCounter sceneCnt;
    Subscription frames_;
};

} // namespace lunvasso
