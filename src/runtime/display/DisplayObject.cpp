/*
 * Holds what the nodes of the display tree share: place, look, mask, listeners and the walks up
 * through the parents. paint() and pick() deal with visibility, mask and matrix, then hand over to
 * the paintContent() and pickContent() of the subclass, which in a container come back to paint()
 * and pick() for the children. Handlers gathered by on() are run by dispatch(), from the target
 * upward.
 */
#include "runtime/display/DisplayObject.h"

#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

#include <cmath>

namespace lunvasso {

struct DisplayObject::Listeners {
    // The characters are not copied, so a type passed to on() must outlive the object, as a string
    // literal does.
    std::string_view type;
    Signal<const PointerEvent&> signal;
};

Point PointerEvent::local() const
{
    // In the space of the target, not of the object whose listener is running, and worked out
    // afresh at each call.
    return target->stageToLocal(stage);
}

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject()
{
    if (mask_)
        --mask_->maskedCount_;
}

bool DisplayObject::isBelow(const DisplayObject& ancestor) const
{
    return parent_ && (parent_ == &ancestor || parent_->isBelow(ancestor));
}

void DisplayObject::wake()
{
    for (DisplayObject* object = this; object && !object->awake_; object = object->parent_)
        object->awake_ = true;
}

bool DisplayObject::isOnStage() const
{
    const Stage& stage = runtime().stage();
    return this == &stage || isBelow(stage);
}

bool DisplayObject::isShown() const
{
    return visible_ && (parent_ ? parent_->isShown() : isOnStage());
}

void DisplayObject::removeFromParent()
{
    if (parent_)
        parent_->removeChild(*this);
}

void DisplayObject::place(const Transform& transform)
{
    transform_ = transform;
    // Drawing and hit tests read matrix_, so it must change together with transform_. Unlike
    // setTransform(), this does not mark the object as placed by code.
    matrix_ = transform.toMatrix();
}

void DisplayObject::setTransform(const Transform& transform)
{
    placedByCode_ = true;
    place(transform);
}

void DisplayObject::setPosition(Point position)
{
    Transform moved = transform_;
    moved.x = position.x;
    moved.y = position.y;
    setTransform(moved);
}

void DisplayObject::setScale(double scaleX, double scaleY)
{
    Transform scaled = transform_;
    scaled.scaleX = scaleX;
    scaled.scaleY = scaleY;
    setTransform(scaled);
}

void DisplayObject::setRotation(double degrees)
{
    Transform turned = transform_;
    turned.rotation = degrees;
    setTransform(turned);
}

void DisplayObject::setWidth(double width)
{
    // The sign of the scale is kept, so a mirrored object stays mirrored: with a natural width of
    // 100 and a scaleX of -2, setWidth(50) gives -0.5. An object without width is left as it is.
    if (const double natural = localBounds().width; natural > 0)
        setScaleX(std::copysign(width / natural, scaleX()));
}

void DisplayObject::setHeight(double height)
{
    if (const double natural = localBounds().height; natural > 0)
        setScaleY(std::copysign(height / natural, scaleY()));
}

void DisplayObject::setMask(DisplayObject* mask)
{
    // The old mask must be counted down while mask_ still points at it. It is a count and not a
    // flag because several objects may share one mask.
    if (mask_)
        --mask_->maskedCount_;
    mask_ = mask ? mask->shared_from_this() : nullptr;
    if (mask_)
        ++mask_->maskedCount_;
}

Matrix DisplayObject::stageMatrix() const
{
    return parent_ ? parent_->stageMatrix() * matrix_ : matrix_;
}

Point DisplayObject::stageToLocal(Point point) const
{
    return stageMatrix().inverse().value_or(Matrix{}).map(point);
}

Rect DisplayObject::boundsInParent() const
{
    return boundsUnder(matrix_);
}

Rect DisplayObject::stageBounds() const
{
    return boundsUnder(stageMatrix());
}

Rect DisplayObject::boundsIn(const DisplayObject& space) const
{
    // Walking up to an ancestor needs no inverse, so it works while that ancestor is flattened.
    Matrix toSpace;
    for (const DisplayObject* object = this; object; object = object->parent_) {
        if (object == &space)
            return boundsUnder(toSpace);
        toSpace = object->matrix_ * toSpace;
    }
    // The other object is no ancestor: toSpace now leads to the top of the tree, and the inverse
    // leads from there into the other space.
    return boundsUnder(space.stageMatrix().inverse().value_or(Matrix{}) * toSpace);
}

bool DisplayObject::shapeContains(Point stagePoint) const
{
    const auto toLocal = stageMatrix().inverse();
    return toLocal && contains(toLocal->map(stagePoint));
}

bool DisplayObject::boxOverlaps(const DisplayObject& other) const
{
    return stageBounds().overlaps(other.stageBounds());
}

Subscription DisplayObject::on(std::string_view type,
                               std::function<void(const PointerEvent&)> handler, int priority)
{
    Listeners* listeners = listenersOf(type);
    if (!listeners) {
        // Held by pointer, so a handler that subscribes to a new type can grow the vector while
        // dispatch() is still using a signal.
        listeners = listeners_.emplace_back(std::make_unique<Listeners>()).get();
        listeners->type = type;
    }
    return listeners->signal.subscribe(std::move(handler), priority);
}

DisplayObject::Listeners* DisplayObject::listenersOf(std::string_view type) const
{
    for (const auto& listeners : listeners_) {
        if (listeners->type == type)
            return listeners.get();
    }
    return nullptr;
}

bool DisplayObject::hasListeners() const
{
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [](const auto& listeners) { return listeners->signal.hasListeners(); });
}

void DisplayObject::dispatch(PointerEvent event)
{
    const Runtime::Dispatch dispatch;
    // The way up is fixed first: listeners may rearrange the tree.
    std::vector<std::shared_ptr<DisplayObject>> way{shared_from_this()};
    while (event.bubbles && way.back()->parent_)
        way.push_back(way.back()->parent_->shared_from_this());

    event.target = this;
    for (const auto& object : way) {
        if (const Listeners* listeners = object->listenersOf(event.type)) {
            event.currentTarget = object.get();
            listeners->signal.send(event);
        }
    }
}

ImagePtr DisplayObject::drawToImage(Size size, const Matrix& matrix,
                                    std::optional<Color> background) const
{
    DrawList list;
    // Going past paint() also leaves out the object's own mask.
    paintContent({list, matrix});
    return std::make_shared<const Image>(size, std::move(list), background);
}

void DisplayObject::paint(const Brush& parentBrush) const
{
    if (!visible_ || color_.alpha <= 0 || isMask())
        return;
    Brush brush = parentBrush;
    brush.matrix = parentBrush.matrix * matrix_;
    brush.color = parentBrush.color * color_;
    if (brush.snapToPixels) {
        // Halves go the same way on both sides of zero, 2.5 to 3 and -2.5 to -2, so a figure
        // crossing zero keeps even steps. Children build on the rounded origin.
        brush.matrix.tx = std::floor(brush.matrix.tx + 0.5);
        brush.matrix.ty = std::floor(brush.matrix.ty + 0.5);
    }
    if (mask_)
        paintMasked(brush);
    else
        paintContent(brush);
}

void DisplayObject::paintMasked(const Brush& brush) const
{
    // The mask may hang elsewhere in the tree, and the brush may lead into an image instead of the
    // stage. Going from the mask to the stage, back into this object and out through the brush
    // gives the right place in both cases.
    const auto stageToOwn = stageMatrix().inverse();
    if (!stageToOwn)
        return;
    DrawList mask;
    // paint() would skip an object that serves as a mask, so its content is recorded directly,
    // whatever its own visibility or alpha.
    mask_->paintContent({mask, brush.matrix * *stageToOwn * mask_->stageMatrix()});
    DrawList content;
    paintContent({content, brush.matrix, brush.color, brush.snapToPixels});
    brush.list.push_back({std::make_shared<const Masked>(std::move(mask), std::move(content))});
}

DisplayObject::Pick DisplayObject::pick(Point pointInParent, Point stagePoint)
{
    if (!visible_ || isMask())
        return {};
    const auto toLocal = matrix_.inverse();
    // The mask is tested with the stage point because it need not share this object's parent.
    if (!toLocal || (mask_ && !mask_->shapeContains(stagePoint)))
        return {};
    return pickContent(toLocal->map(pointInParent), stagePoint);
}

} // namespace lunvasso
