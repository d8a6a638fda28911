/*
 * Keeps an ordered list of shared children and paints, measures, hit-tests and searches them as
 * one object by passing each question down. Children point back with a raw parent pointer, so
 * adding, removing and destroying must keep the two sides in step. Painting goes from the bottom
 * child up, a press from the top child down. The awake flags let the search for playing clips skip
 * subtrees where the last search found none.
 */
#include "runtime/display/Container.h"

#include "runtime/Runtime.h"

#include <stdexcept>

namespace lunvasso {

Container::~Container()
{
    // Children can outlive the container through other shared pointers, and their parent pointers
    // would then dangle.
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

int Container::indexOf(const DisplayObject& child) const
{
    for (int index = 0; index < childCount(); ++index) {
        if (children_[index].get() == &child)
            return index;
    }
    return -1;
}

void Container::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    if (child.get() == this || isBelow(*child))
        throw std::logic_error(origin() + " cannot hold itself");
    // Leaving the old parent comes before the index is clamped, so a move within the same
    // container counts one child less: with [a, b, c], adding a at 3 clamps to 2 and gives [b, c,
    // a].
    child->removeFromParent();
    child->parent_ = this;
    // An awake object needs awake ancestors, or the search for clips would stop above it.
    if (child->awake_)
        wake();
    children_.insert(children_.begin() + std::clamp(index, 0, childCount()), std::move(child));
}

std::shared_ptr<DisplayObject> Container::removeChild(DisplayObject& child)
{
    if (child.parent_ != this)
        return nullptr;
    const auto place = children_.begin() + indexOf(child);
    auto removed = std::move(*place);
    children_.erase(place);
    removed->parent_ = nullptr;
    runtime().keepDuringDispatch(removed);
    return removed;
}

void Container::setChildIndex(DisplayObject& child, int index)
{
    if (child.parent_ != this)
        throw std::logic_error(origin() + " is not the parent of \"" + child.name() + '"');
    const auto from = children_.begin() + indexOf(child);
    const auto to = children_.begin() + std::clamp(index, 0, childCount() - 1);
    // Only the objects between the two places shift: in [a, b, c, d], moving a to 2 gives [b, c,
    // a, d], and moving d to 1 gives [a, d, b, c].
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
}

DisplayObject* Container::objectAt(std::string_view path) const
{
    const auto slash = path.find('/');
    const auto first = path.substr(0, slash);
    DisplayObject* object = parent();
    if (first != "..") {
        const auto named = std::find_if(children_.begin(), children_.end(),
                                        [&](const auto& child) { return child->name() == first; });
        object = named == children_.end() ? nullptr : named->get();
    }
    if (slash == std::string_view::npos)
        return object;
    const auto* container = dynamic_cast<const Container*>(object);
    return container ? container->objectAt(path.substr(slash + 1)) : nullptr;
}

void Container::reportMissing(std::string_view path) const
{
    const std::string child = "child \"" + std::string(path) + '"';
    // Looking again without a type tells a child of the wrong class from one that is not there.
    throw std::runtime_error(origin() + (objectAt(path)
                                             ? ": the " + child + " is not of the kind expected"
                                             : " has no " + child));
}

void Container::ignorePointer()
{
    setDeaf(true);
    setChildrenDeaf(true);
}

void Container::setHitArea(DisplayObject* area)
{
    // Held weakly: once that object is gone, hitArea() gives null and the container's own art
    // counts again.
    hitArea_ = area ? area->weak_from_this() : std::weak_ptr<DisplayObject>();
}

Rect Container::boundsUnder(const Matrix& matrix) const
{
    Rect bounds{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : children_)
        bounds = bounds.united(child->boundsUnder(matrix * child->matrix_));
    return bounds;
}

bool Container::contains(Point local) const
{
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        const auto toChild = child->matrix_.inverse();
        return toChild && child->contains(toChild->map(local));
    });
}

void Container::paintContent(const Brush& brush) const
{
    for (const auto& child : children_)
        child->paint(brush);
}

DisplayObject::Pick Container::pickContent(Point local, Point stagePoint)
{
    if (isDeaf() && childrenDeaf_)
        return {};
    const DisplayObject* area = hitArea();
    const bool ownArtCounts = !isDeaf() && !area;
    const Pick self{Pick::Kind::Target, this};

    bool onBitmap = false;
    for (int index = childCount() - 1; index >= 0; --index) {
        const Pick hit = children_[index]->pick(local, stagePoint);
        // With deaf children, a target falls through to the tests below and counts like the
        // container's own art.
        if (hit.kind == Pick::Kind::Target && !childrenDeaf_)
            return hit;
        // A bitmap does not end the search: an interactive child further down still wins, and the
        // bitmap counts for the container only after the loop.
        if (hit.kind == Pick::Kind::Bitmap)
            onBitmap = true;
        else if (hit.kind != Pick::Kind::Nothing && ownArtCounts)
            return self;
    }
    if (!isDeaf() && (area ? area->shapeContains(stagePoint) : onBitmap))
        return self;
    return {};
}

void Container::collectPlaying(std::vector<std::shared_ptr<Clip>>& clips)
{
    for (const auto& child : children_) {
        if (!child->awake_)
            continue;
        const auto foundBefore = clips.size();
        child->collectPlaying(clips);
        child->awake_ = clips.size() > foundBefore;
    }
}

} // namespace lunvasso
