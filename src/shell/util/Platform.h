#pragma once

#include "runtime/Geometry.h"

namespace lunvasso {

// What the device says about itself.

bool isIos();
bool isAndroid();
bool isWindows();
/// What the screen shows, in whole stage units: the stage, made wider or taller to the screen's
/// shape. On Windows just the stage.
Size visibleSize();

/// The wall clock in whole seconds since the epoch, as a real: an int stands still from 2038 on.
double wallClockSeconds();
/// The same, cut to an int, as the interstitial window keeps its times.
int wallSeconds();

} // namespace lunvasso
