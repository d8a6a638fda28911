#pragma once

#include "field/visitors/Visitor.h"

namespace lunvasso {

/// The panda on a balloon that announces a fever. It glides in from a side of the screen, ever more
/// slowly, and waits to be burst.
class BaloonPanda : public Visitor {
public:
    BaloonPanda() : Visitor("BaloonPanda") {}

    /// Its present position becomes its home.
    void _init(Main& main, FieldHost& scene);
    /// Shows it just outside the left or the right edge of the visible area.
    void _set();
    /// Shows the burst, which ends by hiding the balloon. It stays active until _del.
    void burst();
    void _del() { deactivate(); }
    void play_loop();

private:
    Point home_;
    Rect bounds_;
};

} // namespace lunvasso
