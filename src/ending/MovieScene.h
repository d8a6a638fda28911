#pragma once

#include "runtime/display/Clip.h"
#include "shell/IFScene.h"
#include "shell/util/FrameCounter.h"

namespace lunvasso {

class Main;
class StoryClip;

/// The story before the battle: the koala comes to claim the forest, and brings his relatives. Its
/// end leads to the battle, and a back button to the game.
class MovieScene : public Clip, public IFScene {
public:
    /// The back button's delay.
    static constexpr int CNT_MAX = 44;

    MovieScene();

    void _start() override;
    void play_loop() override;
    void _remove() override;

private:
    void call_endMovie();
    void leaveFor(std::string_view sceneClass);

    Main& main;
    StoryClip& _in;
    Clip& back_btn = child<Clip>("back_btn");
    FrameCounter cnt{CNT_MAX};
    bool checkBackBtn = true; ///< The back button is still to be shown.
    Subscription frames_;
};

} // namespace lunvasso
