#pragma once

namespace lunvasso {

/// Starts the game in the running runtime: binds the C++ classes behind the layouts and puts the
/// application root on the stage. Does nothing when the game is running already.
void launchGame();

} // namespace lunvasso
