#pragma once

#include "runtime/Signal.h"
#include "runtime/library/Track.h"

namespace lunvasso {

class DisplayObject;

/// A movement that a clip file declares and code lends to any object.
struct Motion {
    int frameCount = 1;
    TransformTracks tracks; ///< Relative to where the target stands.
    Point anchor;           ///< The point it scales about, in fractions of the target's bounds.

    /// Shows frame 1 on the target at once and one more on every frame, then leaves it on the last.
    /// The motion must outlive the subscription, as those of the library do.
    Subscription playOn(DisplayObject& target) const;
};

} // namespace lunvasso
