#pragma once

#include "shell/Main.h"
#include "support/RuntimeTest.h"

namespace lunvasso {

/// The real game, just launched for the first time on its device. No frame has run yet.
class GameTest : public RuntimeTest {
protected:
    GameTest();

    Main& game() { return Main::getInstance(); }

    /// Launches the game again on the same data folder, as after a kill. To close it in good order
    /// instead, call host().quit() first.
    void restart() override;
    /// Launches the game again on an empty data folder: a first launch under changed `options`,
    /// `substitutes` or `package`.
    void reinstall();
    /// Removes the splash and loads the master data and the saved game, so that no scene will come:
    /// for a test that puts its own objects on the root.
    void skipScenes();
};

} // namespace lunvasso
