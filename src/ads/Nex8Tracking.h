#pragma once

#include <string>

namespace lunvasso {

/// Install tracking through a visit to the browser. This build makes no such visit, so every
/// step of it is empty.
struct Nex8Tracking {
    Nex8Tracking(int /*appNumber*/, const std::string& /*host*/) {}

    void getSS() {}
    int _isNotified() const { return 0; }
    void _setNotified() {}

    void check_start() {}
    void _check_start_loop() {}
    void _complete() {}
    void _abortLoading() {}
    void _error() {}

    /// The browser was opened for tracking, so the next resume shows no ad.
    bool startSafari = false;
};

} // namespace lunvasso
