#pragma once

namespace lunvasso {

class Clock {
public:
    virtual ~Clock() = default;

    /// The wall clock, in whole milliseconds since the epoch. The user can set it either way.
    virtual double wallMs() const = 0;
    /// The run-time clock, in milliseconds since the start. It never goes back.
    virtual double elapsedMs() const = 0;
};

} // namespace lunvasso
