#pragma once

#include <vector>

namespace lunvasso {

class Container;
class DisplayObject;

namespace DepthSort {

/// Moves the listed children among the places that they hold, so that a larger y is drawn in front.
/// One call may not order them fully; callers repeat it every frame.
void sortY(const std::vector<DisplayObject*>& objects, Container& container);

/// The same for any list of plain or smart pointers.
template <class Pointers>
void sortY(const Pointers& pointers, Container& container)
{
    std::vector<DisplayObject*> objects;
    objects.reserve(pointers.size());
    for (const auto& pointer : pointers)
        objects.push_back(&*pointer);
    sortY(objects, container);
}

} // namespace DepthSort
} // namespace lunvasso
