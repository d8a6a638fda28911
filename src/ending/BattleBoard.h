#pragma once

#include "runtime/display/Clip.h"
#include "runtime/display/TextField.h"

namespace lunvasso {

/// A figure that the battle shows. It is there for the whole scene and takes no presses.
class BattleBoard : public Clip {
public:
    static bool _isActive() { return true; }
    virtual void play_loop() {}
    void _remove() {}

protected:
    explicit BattleBoard(std::string_view layout) : Clip(layout) { ignorePointer(); }

    TextField& _text = child<TextField>("_text");
};

} // namespace lunvasso
