/*
 * Leads the scene through its phases, each of which ends when sceneCnt runs out, at a tap or with
 * the battle's outcome. endPhase handles the timed ones and the tap methods the others. During
 * SCENE_STAT_GAME play_loop gives each frame to the battle instead, and its outcome leads to win
 * or lose. _start connects taps and frames, _remove cuts them, and _delete later clears the
 * battle's figures away.
 */
#include "ending/EndingScene.h"

#include "ending/NokoriBoard.h"
#include "ending/Staging.h"
#include "ending/WaitingClip.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"
#include "state/StatusManager.h"

#include <array>

namespace lunvasso {
namespace {

/// What lies above the pandas on their perches, bottom first.
constexpr std::array overlays{"attack_mc",    "toujou_mc",   "name_mc",     "reduce_eff",
                              "nokori_board", "panda_gauge", "koara_gauge", "koaranomori_mc",
                              "setsumei_mc",  "lunvasso_mc", "back_btn",    "lose_mc"};
constexpr std::array hiddenAtFirst{"koaraFall_mc", "toujou_mc",   "reduce_eff", "nokori_board",
                                   "panda_gauge",  "setsumei_mc", "back_btn"};

} // namespace

EndingScene::EndingScene()
    : Clip(SceneClass::ending), main(Main::getInstance()),
      koaranomori_mc(child<WaitingClip>("koaranomori_mc")), lose_mc(child<WaitingClip>("lose_mc")),
      nokori_board(child<NokoriBoard>("nokori_board")), battle_(main, *this)
{
    // The battle, built in the initialiser list, has already put its holders on top, so the
    // overlays are raised over them here. Each goes to the top in turn, which leaves the last one,
    // lose_mc, above all.
    for (const char* overlay : overlays)
        raiseToTop(child(overlay));
    Staging::keepToTopRight(back_btn, main);
    for (const char* hidden : hiddenAtFirst)
        child(hidden).hide();
    // Needed before the first dispVib, as the board has no sound master until then.
    nokori_board._init(main);
    defineOperation("hideScenery", [this] { hideScenery(); });
}

/// Called by the winning clip once it covers the screen: two backdrops are too slow on a tablet.
void EndingScene::hideScenery()
{
    child("forest").hide();
    child("camp").hide();
}

void EndingScene::_start()
{
    MyClickManager& clicks = *main.myClickManager;
    // The listeners are connected once for the whole scene. The tap methods check for themselves
    // whether their moment has come, except for the back button's, which is hidden until
    // SCENE_STAT_WIN2 ends.
    clicks.addEventListener(back_btn, [this] { returnToGame(); });
    clicks.addEventListener(lose_mc.child("_in/close_btn"), [this] { tapClose(); });
    clicks.addEventListener(child("tap_btn"), [this] { tapButton(); });
    clicks.addEventListener(*this, [this] { tapScene(); });
    clicks.setDownMeido(*this, 0);
    clicks.addEventListener(koaranomori_mc, [this] { tapIntroduction(); });
    clicks.setDownMeido(koaranomori_mc, 0);

    frames_ = runtime().everyFrame.subscribe([this] { play_loop(); });
    koaranomori_mc.playFrom(Staging::startFrame);
}

void EndingScene::_remove()
{
    // Without frames no phase can end any more, so neither an outcome nor a dialog comes up during
    // the switch.
    frames_.end();
    main.myClickManager->removeEventListenerAll(*this);
    // Or a tap during the switch could still start the battle's music.
    main.myClickManager->removeEventListener(*this);
    battle_._remove();
}

/// Not at the request to leave: the koalas and the pandas stay in sight until the loading clip
/// covers them.
void EndingScene::_delete()
{
    battle_._delete();
}

void EndingScene::play_loop()
{
    // Runs in every phase, because the board is made to shake in SCENE_STAT_LOSE, when the battle
    // is no longer stepped.
    nokori_board.play_loop();
    if (sceneStat_ == SCENE_STAT_GAME)
        stepBattle();
    else if (sceneCnt.tick())
        endPhase();
}

// Phases that a tap ends take the default limit of 0. Whatever the counter answers for them,
// endPhase leaves them as they are.
void EndingScene::enter(SceneStat stat, int limit)
{
    sceneStat_ = stat;
    sceneCnt.restart(limit);
}

void EndingScene::endPhase()
{
    switch (sceneStat_) {
    case SCENE_STAT_JUNBI:
        setsumei_mc.playFrom(Staging::startFrame);
        enter(SCENE_STAT_SETSUMEI, SCENE_CNT_SETSUMEI);
        break;
    case SCENE_STAT_SETSUMEI:
        enter(SCENE_STAT_START);
        break;
    case SCENE_STAT_LOSE:
        lose_mc.setPosition({});
        lose_mc.playFrom(Staging::startFrame);
        enter(SCENE_STAT_LOSE2);
        break;
    case SCENE_STAT_WIN:
        lunvasso_mc.playFrom(Staging::startFrame);
        main.soundMaster->playFadeBGM(SoundMaster::BGM_Main1, Staging::musicFadeMs);
        panda_gauge.hide();
        enter(SCENE_STAT_WIN2, SCENE_CNT_WIN2);
        break;
    case SCENE_STAT_WIN2:
        back_btn.show();
        enter(SCENE_STAT_WIN3);
        break;
    default: // The others end at a tap.
        break;
    }
}

void EndingScene::stepBattle()
{
    const Battle::Outcome outcome = battle_.play_loop();
    if (outcome == Battle::Outcome::Won)
        win();
    else if (outcome == Battle::Outcome::Lost)
        lose();
}

void EndingScene::win()
{
    main.soundMaster->stopFadeBGM(Staging::musicFadeMs);
    koara_gauge.hide();
    nokori_board.hide();
    // Set as soon as the battle is won, so it does not depend on the dance or the winning clip
    // being seen to the end.
    main.stm->setGameClearFlg(true);
    enter(SCENE_STAT_WIN, SCENE_CNT_WIN);
}

// Reached from the battle's outcome, or straight from tapScene when there is nobody to send.
// Leaving SCENE_STAT_GAME stops the stepping of the battle, and the dialog waits until
// SCENE_CNT_LOSE has passed, while the koalas return.
void EndingScene::lose()
{
    main.soundMaster->stopFadeBGM(Staging::musicFadeMs);
    enter(SCENE_STAT_LOSE, SCENE_CNT_LOSE);
    battle_.rout();
}

void EndingScene::tapIntroduction()
{
    // A tap is ignored while the clip plays, on its way in or out, so tapping on during the exit
    // does not restart the phase's counter.
    if (!koaranomori_mc.stopFlg())
        return;
    koaranomori_mc.playFrom("FRAME_END");
    enter(SCENE_STAT_JUNBI, SCENE_CNT_JUNBI);
}

void EndingScene::tapScene()
{
    if (sceneStat_ != SCENE_STAT_START)
        return;
    main.soundMaster->playSE(SoundMaster::SE_YesBtn);
    setsumei_mc.hold();
    setsumei_mc.hide();
    // Entered before the check for pandas below: lose sets SCENE_STAT_LOSE, which a later enter
    // would overwrite.
    enter(SCENE_STAT_GAME);
    panda_gauge.show();
    nokori_board.show();
    main.soundMaster->playBGM(SoundMaster::BGM_Main3);
    // With nobody to send, no later tap could end the battle.
    if (!battle_.hasPandas())
        lose();
}

void EndingScene::tapButton()
{
    // Taps during an attack are dropped by sendNext, not queued. Once the battle is lost, the same
    // button only makes the board beep and shake.
    if (sceneStat_ == SCENE_STAT_GAME)
        battle_.sendNext();
    else if (sceneStat_ == SCENE_STAT_LOSE)
        nokori_board.dispVib();
}

void EndingScene::tapClose()
{
    // The close button works only after the dialog's entrance. On frame 1, before the battle is
    // lost, stopFlg is false as well.
    if (lose_mc.stopFlg())
        returnToGame();
}

void EndingScene::returnToGame()
{
    main.sceneController->toScene(SceneClass::title);
    main.soundMaster->playSE(SoundMaster::SE_Click);
}

} // namespace lunvasso
