#pragma once

namespace lunvasso {

/// Says when the next frame is due. It makes up for waking a little late, so that the rate holds,
/// but never for a slow frame, which would make the game lurch.
class FramePacer {
public:
    double dueMs() const { return dueMs_; }

    void frameBegins(double nowMs, double framesPerSecond)
    {
        const double periodMs = 1000 / framesPerSecond;
        const bool onTime = nowMs - dueMs_ < periodMs / 4;
        dueMs_ = (onTime ? dueMs_ : nowMs) + periodMs;
    }

private:
    double dueMs_ = 0;
};

} // namespace lunvasso
