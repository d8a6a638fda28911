#pragma once

namespace lunvasso {

/// Tells when the frame rate has held up: a share of the nominal frames must arrive within a window
/// of time. A window whose count is reached too late starts again.
class FrameRateGate {
public:
    struct Rule {
        double share = 0;
        double seconds = 0;
    };

    void open(Rule rule);
    void countFrame() { ++fpsCnt; }
    bool test(int nominalFps);

private:
    void restartWindow();

    Rule rule_;
    int fpsCnt = 0;
    double fpsCheckTime = 0; ///< When the window began, on the run-time clock.
};

} // namespace lunvasso
