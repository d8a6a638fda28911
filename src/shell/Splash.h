#pragma once

#include "runtime/display/Clip.h"
#include "shell/IFScene.h"

namespace lunvasso {

class Main;

/// The first thing on screen. The scene controller does not know it: after a moment it removes
/// itself and asks for the game scene.
class vx_splash : public Clip, public IFScene {
public:
    explicit vx_splash(Main& root);

    void _start() override;
    void play_loop() override {}
    void _remove() override;
    void showMessagePop(std::string_view /*message*/) {}

private:
    Main& main;
    Subscription timer_;
};

} // namespace lunvasso
