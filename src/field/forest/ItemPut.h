#pragma once

#include "field/FieldActor.h"
#include "runtime/display/Clip.h"
#include "shell/util/PictureHolder.h"

namespace lunvasso {

/// A slot in the forest that shows the item which the player has placed there.
class ItemPut : public FieldActor<Clip> {
public:
    explicit ItemPut(const ClipClass& clipClass) : FieldActor(clipClass) {}

    void _set(int item);
    void _del() { deactivate(); }
    void play_loop() {}
    /// The item shown last; -1 before the first.
    int itemNo() const { return _itemNo; }

private:
    PictureHolder icon_{child<Container>("_in")};
    int _itemNo = -1;
};

} // namespace lunvasso
