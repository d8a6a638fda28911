#pragma once

#include "runtime/Geometry.h"

#include <string_view>

namespace lunvasso {

class DisplayObject;

/// What the finger or the mouse did to a display object. Types are names, so that the application
/// can send events of its own the same way; a type's text must outlive its listeners.
struct PointerEvent {
    static constexpr std::string_view press = "press";
    static constexpr std::string_view release = "release";
    /// After a release on the object that was pressed.
    static constexpr std::string_view click = "click";
    static constexpr std::string_view move = "move";
    /// The pointer has entered, or left, an object and all its children. These two do not bubble.
    static constexpr std::string_view rollOver = "rollOver";
    static constexpr std::string_view rollOut = "rollOut";

    std::string_view type;
    Point stage; ///< The pointer, in stage units.
    bool bubbles = true;
    DisplayObject* target = nullptr;        ///< The innermost interactive object under the pointer.
    DisplayObject* currentTarget = nullptr; ///< The object whose listener is running.

    /// The pointer in the target's coordinates.
    Point local() const;
};

} // namespace lunvasso
