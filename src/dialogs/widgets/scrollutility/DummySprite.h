#pragma once

#include "runtime/display/Artwork.h"

namespace lunvasso {

/// A rectangle that is never shown and on which its parent is pressed, gaps and all.
class DummySprite : public Artwork {
public:
    std::string_view className() const override { return "DummySprite"; }

    /// Joins the parent at that depth. The sprite must be owned already.
    void _start(Container& owner, const Rect& area, int childIndex);
    void _remove();
};

} // namespace lunvasso
