#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Clip.h"

namespace lunvasso {

/// One stage in a panda's life: appearing, in a tree, falling, on the ground... A role shows
/// whichever panda it is given, in the art named like the role followed by the species number.
class PandaRole : public FieldActor<Clip> {
public:
    static constexpr int ID_NONE = -1;

    std::string_view className() const override { return role_; }

    /// The id of the character record.
    int id() const { return _id; }
    int charaType() const { return _charaType; }

protected:
    /// The name is a literal.
    explicit PandaRole(std::string_view role) : role_(role) {}

    /// Becomes active as that panda, and returns its new art, the child "_in".
    Clip& takeOn(int id, int charaType);
    /// The same, with the species that the record names.
    Clip& takeOn(int id);
    /// Becomes free, with the art stopped at its first frame.
    void putAway();
    void forgetId() { _id = ID_NONE; }

    /// One frame of being drawn into the box, across the given gap. Once the gap is under 2 units
    /// the panda earns its coins, its record is deleted and the answer is true.
    bool stepIntoBox(Point gap);

private:
    std::string_view role_;
    Clip* _in = nullptr;
    int _id = ID_NONE;
    int _charaType = 0;
};

} // namespace lunvasso
