/*
 * Finds visible objects by class name, and a point on the stage where an object is really the one
 * hit, not covered by another.
 */
#include "support/Looking.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace lunvasso {
namespace {

void collect(const Container& container, std::string_view className,
             std::vector<DisplayObject*>& found)
{
    for (const auto& child : container.children()) {
        if (!child->isVisible())
            continue;
        // A match is not searched further, so objects of the same class nested inside it are not
        // listed.
        if (child->className() == className)
            found.push_back(child.get());
        else if (const auto* inner = dynamic_cast<const Container*>(child.get()))
            collect(*inner, className, found);
    }
}

} // namespace

Point pointOn(const DisplayObject& object)
{
    const auto* container = dynamic_cast<const Container*>(&object);
    const DisplayObject* area = container ? container->hitArea() : nullptr;
    const Rect box = (area ? *area : object).stageBounds();

    // Ever wider rings of a grid over the box.
    constexpr int rings = 7;
    const Point cell{box.width / (2 * rings + 1), box.height / (2 * rings + 1)};
    for (int ring = 0; ring <= rings; ++ring) {
        for (int row = -ring; row <= ring; ++row) {
            // Only the ring's edge is tried: in ring 2, rows -2 and 2 take every column, the rows
            // between just columns -2 and 2. Ring 0 gets stride 1, as a stride of 0 would never
            // end.
            const int stride = std::abs(row) == ring ? 1 : 2 * ring;
            for (int column = -ring; column <= ring; column += stride) {
                const Point point = box.centre() + Point{column * cell.x, row * cell.y};
                const DisplayObject& target = runtime().stage().targetAt(point);
                if (&target == &object || target.isBelow(object))
                    return point;
            }
        }
    }
    // No grid point hit the object, so callers get the centre even though something else may be
    // hit there.
    return box.centre();
}

std::vector<DisplayObject*> visibleIn(const Container& container, std::string_view className)
{
    std::vector<DisplayObject*> found;
    collect(container, className, found);
    return found;
}

} // namespace lunvasso
