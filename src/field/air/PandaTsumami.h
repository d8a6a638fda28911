#pragma once

#include "field/PandaRole.h"

namespace lunvasso {

/// The panda held under the finger. The scene moves it; its art plays by itself.
class PandaTsumami : public PandaRole {
public:
    PandaTsumami() : PandaRole("PandaTsumami") {}

    void _set(int id) { takeOn(id).playFrom(2); }
    /// It keeps the id of the panda that it carried.
    void _del() { putAway(); }
};

} // namespace lunvasso
