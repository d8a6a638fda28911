/*
 * Runs a timed rush as a chain of states: a balloon waits, a start logo flies to its place, the
 * countdown runs, an end logo plays, a result is shown, and the state goes back to none. play_loop
 * does the work of the current state, while startFever2, dispFeverResult and endFever2 are called
 * from outside and must come in that order. score_ gathers the falls and goes to the result
 * dialog; feverToujouTimeCnt measures, in frames, the time for which pandas are still owed.
 */
#include "scene/rules/FeverTime.h"

#include "ads/AdManager.h"
#include "field/FieldGeometry.h"
#include "field/effects/FeverPointEffect.h"
#include "field/forest/CharaField.h"
#include "field/visitors/BaloonPanda.h"
#include "runtime/Runtime.h"
#include "runtime/library/Library.h"
#include "scene/Glide.h"
#include "scene/TitleScene.h"
#include "scene/hud/FeverPointBoard.h"
#include "scene/hud/FeverTimeCounter.h"
#include "shell/Main.h"
#include "shell/SoundMaster.h"
#include "shell/util/Pool.h"
#include "state/CharaDataManager.h"
#include "state/Pro.h"
#include "state/StatusManager.h"

namespace lunvasso {

namespace {

constexpr double dueMark = 0; ///< In place of the time of the last fever.
constexpr int countedBalloonsMax = 5;
constexpr int musicFadeMs = 1000;

constexpr std::array notes{SoundMaster::SE_Den1, SoundMaster::SE_Den2, SoundMaster::SE_Den3,
                           SoundMaster::SE_Den4, SoundMaster::SE_Den5};

} // namespace

// feverLogoStd takes the logo's resting place here, before startFever first moves the logo to the
// balloon. It reads fever_start_logo, which must therefore stay declared ahead of it.
FeverTime::FeverTime(TitleScene& owner)
    : SceneMember(owner), fever_start_logo(owner.child<Clip>("fever_start_logo")),
      fever_end_logo(owner.child<Clip>("fever_end_logo")),
      baloon_mc(owner.child<BaloonPanda>("baloon_mc")),
      feverCnt_mc(owner.child<FeverTimeCounter>("feverCnt_mc")),
      feverPoint_mc(owner.child<FeverPointBoard>("feverPoint_mc")),
      feverLogoStd(wholePoint(fever_start_logo.position()))
{
}

void FeverTime::_init()
{
    feverPointEffVector = addPool<FeverPointEffect>(scene, FEVER_POINT_EFF_NUM, main, scene);
    baloon_mc.moveBy(pointAt(0, main.stdY + TitleScene::topInset));
    baloon_mc._init(main, scene);
}

void FeverTime::play_loop()
{
    if (isFeverRunning(_feverStat))
        ++feverToujouTimeCnt;
    switch (_feverStat) {
    case FEVER_STAT_NONE:
        // startFever replaces the mark, so until the balloon is burst a scene built anew finds the
        // fever still due.
        if (stm.lastFeverTime() == dueMark && scene.tutorial.hasEnded())
            setFeverBtn();
        break;
    case FEVER_STAT_SET:
        baloon_mc.play_loop();
        break;
    case FEVER_STAT_START:
        flyLogoHome();
        // While the logo flies, a young gold time is owed for later; once the countdown runs, it
        // is cut short without a debt.
        scene.gold.yieldToNewFever();
        break;
    case FEVER_STAT_FEVERTIME:
        countDown();
        scene.gold.cutShort();
        break;
    case FEVER_STAT_END:
    case FEVER_STAT_RESULT:
        break;
    }
}

void FeverTime::stepPointEffects()
{
    stepAll(feverPointEffVector);
}

void FeverTime::_remove()
{
    baloon_mc._remove();
    tearDownAll(feverPointEffVector);
}

void FeverTime::makeDue()
{
    stm.setLastFeverTime(dueMark);
}

void FeverTime::setFeverBtn()
{
    _feverStat = FEVER_STAT_SET;
    baloon_mc._set();
    for (const char* coming : {"FeverSky", "FeverFloor", "FeverLights", "FeverStartLogo"})
        library().expect(coming);
    playSE(SoundMaster::SE_FeverSet);
    AdManager& ads = *main.adManager;
    if (ads.ferverTimesTotal < countedBalloonsMax &&
        ads.calFeverTimes() >= RewardVideos::freeFevers)
        pro.FEVER_TIME_INTERVAL = 0;
}

void FeverTime::pressBalloon(Point touch)
{
    // startFever moves the state on, so a second touch on the same balloon ends here.
    if (_feverStat != FEVER_STAT_SET || !baloon_mc.boxContains(touch))
        return;
    playSE(SoundMaster::SE_Burst);
    baloon_mc.burst();
    startFever();
}

void FeverTime::startFever()
{
    scene.charaField().setFallCharaAll(); // Before the state changes: these earn no points.
    scene.charaField().delItemPutAll();
    _feverStat = FEVER_STAT_START;
    fever_start_logo.playFrom("FRAME_START");
    fever_start_logo.setPosition(baloon_mc.position());
    playDecor("FRAME_START");
    score_ = {};
    feverToujouTimeCnt = 0;
    main.soundMaster->playBGM(SoundMaster::BGM_Main2);
    // Takes the place of dueMark; otherwise play_loop would send a new balloon as soon as
    // endFever2 had set the state back to none.
    stm.setLastFeverTime(stm.nowTime());
    scene.hud.closeAll();
}

/// The sky behind the forest, the floor under the pandas' feet and the lights in front of them.
void FeverTime::playDecor(std::string_view label)
{
    for (const char* layer : {"fever_sky", "charaField2/fever_floor", "fever_lights"})
        scene.child<Clip>(layer).playFrom(label);
}

void FeverTime::flyLogoHome()
{
    const Point now = fever_start_logo.position();
    // Less than one unit from home the logo is put exactly on its place: an offset of (0.6, 0.6)
    // gives 0.72 and snaps, one of (1, 0) gives 1 and does not.
    const bool home = squaredLength(feverLogoStd - now) < 1;
    fever_start_logo.setPosition(home ? feverLogoStd : aFifthToward(feverLogoStd, now));
}

void FeverTime::startFever2()
{
    _feverStat = FEVER_STAT_FEVERTIME;
    feverTimeCnt.reset();
    scene.charaField().startFever();
    feverCnt_mc._start();
    feverPoint_mc._start(score_.feverPointCnt); // Falls during the logo have counted already.
}

void FeverTime::countDown()
{
    if (feverTimeCnt.tick())
        endFever1();
    else
        feverCnt_mc._disp(feverTimeCnt.count(), FEVER_TIME_CNT_MAX);
    // With two of the fifteen seconds left the library is told of the end logo, ahead of
    // endFever1, which plays it.
    if (feverTimeCnt.count() == FEVER_TIME_CNT_MAX - framesIn(2))
        library().expect(fever_end_logo.className());
}

void FeverTime::endFever1()
{
    _feverStat = FEVER_STAT_END;
    fever_end_logo.playFrom("FRAME_START");
    playDecor("FRAME_END");
    scene.charaField().endFever();
    baloon_mc._del();
    playSE(SoundMaster::SE_FeverEnd);
}

void FeverTime::dispFeverResult()
{
    _feverStat = FEVER_STAT_RESULT;
    scene.dialogs.openFeverResult(score_.feverCharaCnt, score_.feverPointCnt);
    feverCnt_mc._end();
    feverPoint_mc._end();
    feverToujouTimeCnt = 0;
    scene.reloadItemPut();
}

void FeverTime::endFever2(double bonus)
{
    _feverStat = FEVER_STAT_NONE;
    main.soundMaster->playFadeBGM(SoundMaster::BGM_Main1, musicFadeMs);
    scene.earnings.payAtBox(roundHalfUp(bonus));
    scene.hud.openAll();
}

int FeverTime::takeDuePandas()
{
    // The 1.0 makes the division a floating-point one, so that frames short of a second count:
    // half a second's frames at a factor of 2 make 1000 ms.
    const double elapsed = 1.0 * feverToujouTimeCnt / Main::DEFALT_FPS * 1000 *
                           pro.getToujouSpeedFeverBairitsu(stm.greenLv());
    const int count = Pro::getToujouNum_fever(elapsed);
    // While nothing is due the frames go on adding up; a reset at every call would keep pandas
    // from ever coming due.
    if (count > 0)
        feverToujouTimeCnt = 0;
    return count;
}

void FeverTime::scoreFall(int id, int x, int y)
{
    if (!isFeverRunning(_feverStat))
        return;
    const double points = scene.earnings.worthOf(main.cdm->getCharaTypeID(id));
    ++score_.feverCharaCnt;
    score_.feverPointCnt += points;
    feverPoint_mc._disp(score_.feverPointCnt);
    dispFeverPointEffect(points, x, y);
    playNote(points);
}

void FeverTime::dispFeverPointEffect(double points, int x, int y)
{
    if (points != 0)
        firstFreeElseOldest(feverPointEffVector)._set(points, x, y);
}

/// A run of ever richer pandas climbs the scale; a poorer one starts it over.
void FeverTime::playNote(double points)
{
    int& note = score_.feverDenSoundCnt;
    // Falls worth 10, 10, 30 and 20 play notes 1, 1, 2 and 1: an equal one repeats the note, and
    // the fifth note is held however rich the next panda is.
    if (points < score_.feverGetPoint_prev)
        note = 1;
    else if (points > score_.feverGetPoint_prev && note < std::ssize(notes))
        ++note;
    // The note is 0 until a fall has brought points, and at(-1) would throw.
    if (note > 0)
        playSE(notes.at(note - 1));
    score_.feverGetPoint_prev = points;
}

} // namespace lunvasso
