#pragma once

#include "field/FieldActor.h"
#include "field/FieldHost.h"
#include "scene/SceneMember.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class BaloonPanda;
class FeverPointBoard;
class FeverPointEffect;
class FeverTimeCounter;

/// The rush. A balloon floats in; when it is burst the trees empty, and for fifteen seconds they
/// fill as fast as the player can knock pandas down, each for points. The two logos call the next
/// step from their timelines, and the result dialog hands back the bonus.
class FeverTime : SceneMember {
public:
    using enum FeverStat;

    static constexpr int FEVER_TIME_CNT_MAX = framesIn(15);
    static constexpr int FEVER_POINT_EFF_NUM = 20;

    explicit FeverTime(TitleScene& owner);

    void _init();
    /// The fever's rule, on the frames on which the time rules run.
    void play_loop();
    void stepPointEffects();
    void _remove();

    FeverStat feverStat() const { return _feverStat; }
    /// The balloon comes as soon as it can, also after a restart.
    void makeDue();
    /// Bursts a waiting balloon that lies under the finger.
    void pressBalloon(Point touch);

    void startFever2();
    void dispFeverResult();
    void endFever2(double bonus);

    /// How many pandas the running fever owes the forest; they are then no longer owed.
    int takeDuePandas();
    /// Counts a panda that starts to fall there, if a fever is running.
    void scoreFall(int id, int x, int y);

    Clip& fever_start_logo;

private:
    /// What one fever has brought so far.
    struct Score {
        int feverCharaCnt = 0;
        double feverPointCnt = 0;
        double feverGetPoint_prev = 0;
        int feverDenSoundCnt = 0; ///< The note of the last fall, from 1.
    };

    void setFeverBtn();
    void startFever();
    void endFever1();
    void playDecor(std::string_view label);
    void flyLogoHome();
    void countDown();
    void dispFeverPointEffect(double points, int x, int y);
    void playNote(double points);

    Clip& fever_end_logo;
    BaloonPanda& baloon_mc;
    FeverTimeCounter& feverCnt_mc;
    FeverPointBoard& feverPoint_mc;
    const Point feverLogoStd;
    ActorPool<FeverPointEffect> feverPointEffVector;

    FeverStat _feverStat = FEVER_STAT_NONE;
    FrameCounter feverTimeCnt{FEVER_TIME_CNT_MAX};
    int feverToujouTimeCnt = 0; ///< Frames since the fever last brought pandas.
    Score score_;
};

} // namespace lunvasso
