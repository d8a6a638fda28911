#pragma once

namespace lunvasso {

// What the device says about itself.

bool isIos();
bool isAndroid();
bool isWindows();

/// The wall clock in whole seconds since the epoch.
int wallSeconds();

} // namespace lunvasso
