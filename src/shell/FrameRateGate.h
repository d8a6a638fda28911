#pragma once

namespace lunvasso {

/// Tells when the frame rate has held up: a share of the nominal frames must arrive within a window
/// of time. A window whose count is reached too late starts again.
class FrameRateGate {
public:
    void open(double share, double seconds);
    void countFrame() { ++fpsCnt; }
    bool test(int nominalFps);

private:
    void restartWindow();

    double use_fps_ok_per = 0;
    double use_fps_ok_sec = 0;
    int fpsCnt = 0;
    double fpsCheckTime = 0; ///< When the window began, on the run-time clock.
};

} // namespace lunvasso
