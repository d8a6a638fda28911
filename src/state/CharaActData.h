#pragma once

namespace lunvasso {

/// One step of an act pattern: what a ground panda does, which way, and for how long.
class CharaActData {
public:
    constexpr CharaActData(int seconds, int act, int direction)
        : seconds_(seconds), act_(act), direction_(direction)
    {
    }

    /// Negative: the panda chooses a length at random.
    constexpr int seconds() const { return seconds_; }
    /// The ground panda's act code; -1 for a name that is no act.
    constexpr int act() const { return act_; }
    /// 0 is up, then clockwise to 7; -1 when the step names no direction.
    constexpr int direction() const { return direction_; }

    friend bool operator==(const CharaActData&, const CharaActData&) = default;

private:
    int seconds_;
    int act_;
    int direction_;
};

} // namespace lunvasso
