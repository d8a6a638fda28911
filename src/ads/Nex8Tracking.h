#pragma once

#include <string>

namespace lunvasso {

/// Install tracking through a visit to the browser. This build makes no such visit.
struct Nex8Tracking {
    Nex8Tracking(int /*appNumber*/, const std::string& /*host*/) {}

    int _isNotified() const { return 0; }

    /// The browser was opened for tracking, so the next resume shows no ad.
    bool startSafari = false;
};

} // namespace lunvasso
