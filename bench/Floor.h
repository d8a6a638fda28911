#pragma once

#include "FrameBenchmark.h"
#include "runtime/Geometry.h"

#include <memory>

namespace lunvasso {

/// The yardstick of all frames: the least that showing a crowd can cost. It is cairo copying a
/// finished backdrop and blending a hundred finished pandas onto whole pixels.
class Floor {
public:
    /// Call it while no host exists.
    explicit Floor(Size screen);
    ~Floor();

    /// Times so many frames of the floor, after a few that only bring its pixels back into the
    /// processor's caches, as other work will have pushed them out.
    void time(int frames);
    /// The median of all frames timed so far, in milliseconds.
    double ms() const { return times_.median(); }

private:
    struct Pixels;
    std::unique_ptr<Pixels> pixels_;
    FrameTimes times_;
};

/// The floor in milliseconds, timed in one spell. Call it while no host exists.
double measureFloor(Size screen);

} // namespace lunvasso
