#pragma once

#include "runtime/Signal.h"
#include "runtime/display/Picture.h"
#include "runtime/display/PointerEvent.h"

namespace lunvasso {

class Clip;
class Container;

/// How an object is being recorded into a draw list.
struct Brush {
    DrawList& list;
    Matrix matrix;
    ColorTransform color;
    /// Rounds every object's origin, so that a figure moves as a whole from pixel to pixel.
    bool snapToPixels = false;
};

/// A node of the display tree. Always owned through a shared_ptr, usually its parent's.
class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    virtual ~DisplayObject();
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    /// The class of the art library that it was made from, or its plain kind.
    virtual std::string_view className() const = 0;

    Container* parent() const { return parent_; }
    /// Whether `ancestor` is its parent, or its parent's parent, and so on.
    bool isBelow(const DisplayObject& ancestor) const;
    bool isOnStage() const;
    void removeFromParent();

    // Place. An object that code has placed is no longer moved by its parent's timeline.

    const Transform& transform() const { return transform_; }
    double x() const { return transform_.x; }
    double y() const { return transform_.y; }
    Point position() const { return {x(), y()}; }
    double scaleX() const { return transform_.scaleX; }
    double scaleY() const { return transform_.scaleY; }
    double rotation() const { return transform_.rotation; }
    /// The size of its bounds in the parent.
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }

    void setTransform(const Transform& transform);
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    void moveBy(Point offset) { setPosition(position() + offset); }
    void setScaleX(double scale) { setScale(scale, scaleY()); }
    void setScaleY(double scale) { setScale(scaleX(), scale); }
    void setScale(double scale) { setScale(scale, scale); }
    void setScale(double scaleX, double scaleY);
    void setRotation(double degrees);
    /// Scales the object along its own axis to that extent.
    void setWidth(double width);
    void setHeight(double height);

    // Look.

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    void show() { visible_ = true; }
    void hide() { visible_ = false; }
    /// Whether it is on the stage and neither it nor anything above it is hidden.
    bool isShown() const;
    double alpha() const { return color_.alpha; }
    void setAlpha(double alpha) { color_.alpha = alpha; }
    /// Includes the alpha.
    const ColorTransform& colorTransform() const { return color_; }
    void setColorTransform(const ColorTransform& color) { color_ = color; }
    /// Limits what is seen and pressed to the shape of another object of the same tree, which is
    /// then neither drawn nor pressed itself. Null for none.
    void setMask(DisplayObject* mask);
    DisplayObject* mask() const { return mask_.get(); }
    bool isMask() const { return maskedCount_ > 0; }

    // Geometry. It counts hidden objects and hidden children, and ignores masks.

    Matrix stageMatrix() const;
    Point localToStage(Point point) const { return stageMatrix().map(point); }
    Point stageToLocal(Point point) const;
    Rect localBounds() const { return boundsUnder({}); }
    Rect boundsInParent() const;
    Rect stageBounds() const;
    Rect boundsIn(const DisplayObject& space) const;
    bool boxContains(Point stagePoint) const { return stageBounds().contains(stagePoint); }
    bool shapeContains(Point stagePoint) const;
    bool boxOverlaps(const DisplayObject& other) const;

    // The pointer.

    /// A deaf object is never a target: a press on it goes to what lies under it. Its children, if
    /// they can hear, still take theirs.
    void setDeaf(bool deaf) { deaf_ = deaf; }
    Subscription on(std::string_view type, std::function<void(const PointerEvent&)> handler,
                    int priority = 0);
    /// Sends the event with this object as its target, and up through its ancestors if it bubbles.
    void dispatch(PointerEvent event);

    /// Draws the object, without its own place, colour and visibility, into a new image.
    ImagePtr drawToImage(Size size, const Matrix& matrix,
                         std::optional<Color> background = {}) const;

protected:
    DisplayObject();

    /// What a point has hit: an interactive object, or art that stands for the container around it.
    struct Pick {
        enum class Kind { Nothing, Bitmap, Art, Target };
        Kind kind = Kind::Nothing;
        DisplayObject* target = nullptr;
    };

    bool isDeaf() const { return deaf_; }
    bool hasListeners() const;

    /// The box around its content, taken through the matrix.
    virtual Rect boundsUnder(const Matrix& matrix) const = 0;
    virtual bool contains(Point local) const = 0;
    virtual void paintContent(const Brush& brush) const = 0;
    virtual Pick pickContent(Point local, Point stagePoint) = 0;
    virtual void collectPlaying(std::vector<std::shared_ptr<Clip>>& /*clips*/) {}
    /// Has the next search for playing clips come to this object.
    void wake();

private:
    friend class Container;
    friend class Timeline;
    struct Listeners;

    Listeners* listenersOf(std::string_view type) const;
    void place(const Transform& transform);
    void paint(const Brush& parentBrush) const;
    void paintMasked(const Brush& brush) const;
    Pick pick(Point pointInParent, Point stagePoint);

    Container* parent_ = nullptr;
    bool visible_ = true;
    bool deaf_ = false;
    bool placedByCode_ = false;
    /// False once no clip was found playing at or below it. Most of the tree is asleep like that.
    bool awake_ = true;
    int maskedCount_ = 0; ///< How many objects have this one as their mask.
    Matrix matrix_;
    ColorTransform color_;
    Transform transform_;
    std::string name_;
    std::shared_ptr<DisplayObject> mask_;
    std::vector<std::unique_ptr<Listeners>> listeners_;
};

} // namespace lunvasso
