#pragma once

#include "host/headless/HeadlessHost.h"
#include "host/storage/TemporaryFolder.h"

namespace lunvasso {

class Clip;

/// A backdrop and a hundred walking pandas of all species, out of step with one another, on a
/// headless host of their own. Only one host can exist at a time.
class Crowd {
public:
    explicit Crowd(Size screen);

    Clip& backdrop() { return *backdrop_; }
    const std::vector<Clip*>& pandas() const { return pandas_; }

    /// Advances the timelines, moves the pandas on and draws the screen.
    void runFrame();

private:
    TemporaryFolder dataFolder_;
    HeadlessHost host_;
    Clip* backdrop_;
    std::vector<Clip*> pandas_;
};

} // namespace lunvasso
