/*
 * Plays the story and leaves it in one of two ways: the art calls call_endMovie, or the player
 * presses the back button, which appears after a delay. Both fade the music and switch scenes
 * through leaveFor, and _remove then ends the frames, the listeners and the story.
 */
#include "ending/MovieScene.h"

#include "ending/Staging.h"
#include "ending/StoryClip.h"
#include "runtime/Runtime.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"
#include "shell/SceneController.h"
#include "shell/SoundMaster.h"

namespace lunvasso {

MovieScene::MovieScene()
    : Clip(SceneClass::movie), main(Main::getInstance()), _in(child<StoryClip>("_in"))
{
    // Defined before _start sets the story going, so the operation is there when the timeline asks
    // for it.
    defineOperation("call_endMovie", [this] { call_endMovie(); });
    Staging::keepToTopRight(back_btn, main);
    back_btn.hide();
}

void MovieScene::_start()
{
    frames_ = runtime().everyFrame.subscribe([this] { play_loop(); });
    main.myClickManager->addEventListener(back_btn, [this] {
        main.soundMaster->playSE(SoundMaster::SE_Click);
        leaveFor(SceneClass::title);
    });
    _in.playFrom(Staging::startFrame);
}

void MovieScene::play_loop()
{
    // The flag is tested first, so the counter is no longer ticked once the button is up.
    if (checkBackBtn && cnt.tick()) {
        back_btn.show();
        checkBackBtn = false;
    }
}

void MovieScene::_remove()
{
    frames_.end();
    main.myClickManager->removeEventListenerAll(*this);
    // Whatever asked for the switch, the story's end must not ask for another while it runs.
    _in.abandon();
}

void MovieScene::call_endMovie()
{
    // Hidden first, so that a press on it does not compete with the switch to the battle.
    back_btn.hide();
    leaveFor(SceneClass::ending);
}

void MovieScene::leaveFor(std::string_view sceneClass)
{
    main.soundMaster->stopFadeBGM(Staging::musicFadeMs);
    main.sceneController->toScene(sceneClass);
}

} // namespace lunvasso
