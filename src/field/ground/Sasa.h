#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

/// A spot on the ground where a sprig of bamboo comes up for a panda to eat.
class Sasa : public FieldActor<Clip> {
public:
    explicit Sasa(const ClipClass& clipClass) : FieldActor(clipClass) {}

    void _init(Main& main, FieldHost& scene, int number);
    void _set() { activate(); }
    void _del() { deactivate(); }
    int id() const { return id_; }

private:
    int id_ = 0;
};

} // namespace lunvasso
