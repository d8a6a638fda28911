#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

/// A guest of the field. Each label of its clip is a section with an inner clip of its own, which
/// plays by itself, also while the field is paused.
class Visitor : public FieldActor<Clip> {
public:
    /// The inner clip of the section now shown.
    Clip& _in() const { return child<Clip>("_in"); }

protected:
    explicit Visitor(std::string_view className) : FieldActor(className)
    {
        setHitArea(findChild("hitArea_mc"));
    }

    /// Enters the state and plays the section from its start.
    void playSection(int stat, std::string_view label)
    {
        activate(stat);
        holdAt(label);
        _in().playFrom(2);
    }
};

} // namespace lunvasso
