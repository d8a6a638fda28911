#pragma once

#include "support/PreparedSave.h"

#include <functional>

namespace lunvasso {

class Play;

/// A late game at that green level with every species met and out, full trees, a crowded ground,
/// and the fever's balloon due.
PreparedSave crowdedSave(int greenLv);

/// Swipes to and fro over trees and ground until something has come true.
void swipeUntil(Play& play, const std::function<bool()>& isDone);

/// Waits until the balloon has floated in.
void awaitBalloon(Play& play);
/// Bursts the balloon, and swipes until the result comes up.
void playFever(Play& play);

} // namespace lunvasso
