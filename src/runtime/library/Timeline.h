#pragma once

#include "runtime/library/ClipDefinition.h"

namespace lunvasso {

/// Keeps one clip's children as its definition has them on the frame shown: makes those that come,
/// takes away those that go, and moves those that stay.
class Timeline {
public:
    Timeline(Container& clip, ClipClass clipClass);

    const ClipClass& clipClass() const { return class_; }
    const ClipDefinition& definition() const { return *class_.definition; }

    void show(int frame);

private:
    /// What stands for a placement now. The object stays here if code takes it off the clip, so it
    /// is not made again and references to it stay good.
    struct Slot {
        std::shared_ptr<DisplayObject> object;
        const std::string* part = nullptr; ///< Of a drawing: the one it shows.
        /// The span that it was last seen in, and whether nothing changes for it there.
        Placement::Span span;
        bool still = false;
    };

    void bringIn(std::size_t index, int frame);
    std::shared_ptr<DisplayObject> make(const Placement& placement) const;
    int depthFor(std::size_t index) const;
    void animate(const Placement& placement, Slot& slot, int frame) const;
    void showPart(const Placement& placement, Slot& slot, const std::string& part) const;
    void linkMasks();
    const std::string& costumeOf(const Placement& placement) const;

    Container& clip_;
    ClipClass class_;
    std::vector<Slot> slots_;
};

} // namespace lunvasso
