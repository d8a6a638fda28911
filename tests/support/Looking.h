#pragma once

#include "runtime/display/Container.h"

#include <vector>

namespace lunvasso {

/// A point at which a press reaches the object or a child of it, as near to its centre as can be
/// found; the centre itself if it is covered, hidden or deaf.
Point pointOn(const DisplayObject& object);

/// The visible objects of that class within the container, in drawing order.
std::vector<DisplayObject*> visibleIn(const Container& container, std::string_view className);

inline Point centreOf(const DisplayObject& object)
{
    return object.stageBounds().centre();
}

} // namespace lunvasso
