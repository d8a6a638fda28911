/*
 * Launches the game on construction and after each restart; reinstall() stops it before deleting
 * its data, then restarts on the empty folder.
 */
#include "support/GameTest.h"

#include "shell/Launch.h"

namespace lunvasso {

GameTest::GameTest()
{
    launchGame();
}

void GameTest::restart()
{
    RuntimeTest::restart();
    launchGame();
}

void GameTest::reinstall()
{
    stop();
    std::filesystem::remove_all(dataFolder.path());
    restart();
}

void GameTest::skipScenes()
{
    game().child("splash").removeFromParent();
    game()._start();
}

} // namespace lunvasso
