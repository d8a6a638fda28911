#pragma once

#include "runtime/display/DisplayObject.h"

namespace lunvasso {

/// A display object that owns others and draws them in order, the last on top.
class Container : public DisplayObject {
public:
    using Children = std::vector<std::shared_ptr<DisplayObject>>;

    Container() = default;
    ~Container() override;

    std::string_view className() const override { return "Container"; }

    /// Bottom first. Copy it before a loop that adds or removes children.
    const Children& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    DisplayObject& childAt(int index) const { return *children_.at(index); }
    /// -1 for an object that is not a child.
    int indexOf(const DisplayObject& child) const;

    /// Puts the object on top, taking it from any parent that it has.
    template <class T>
    T& addChild(std::shared_ptr<T> child)
    {
        T& added = *child;
        addChildAt(std::move(child), childCount());
        return added;
    }
    /// Makes an object and puts it on top.
    template <class T, class... Args>
    T& addNew(Args&&... args)
    {
        return addChild(std::make_shared<T>(std::forward<Args>(args)...));
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);
    /// The object lives at least until the present dispatch ends. Null if it was no child.
    std::shared_ptr<DisplayObject> removeChild(DisplayObject& child);
    void setChildIndex(DisplayObject& child, int index);
    void raiseToTop(DisplayObject& child) { setChildIndex(child, childCount() - 1); }

    /// The descendant at a path of instance names such as "_in/close_btn" (".." is the parent);
    /// null when there is none of that type.
    template <class T = DisplayObject>
    T* findChild(std::string_view path) const
    {
        return dynamic_cast<T*>(objectAt(path));
    }
    /// As findChild, but a missing child throws an error that names it and the clip file.
    template <class T = DisplayObject>
    T& child(std::string_view path) const
    {
        if (T* found = findChild<T>(path))
            return *found;
        reportMissing(path);
    }

    /// With deaf children, a press on any of them is a press on the container itself.
    void setChildrenDeaf(bool deaf) { childrenDeaf_ = deaf; }
    /// Neither it nor its children take presses.
    void ignorePointer();
    /// The container is pressed on the shape of that object, shown or not, instead of on its own
    /// art. Interactive children still take their presses. Null for none.
    void setHitArea(DisplayObject* area);
    DisplayObject* hitArea() const { return hitArea_.lock().get(); }

protected:
    /// Where the container was declared, to begin an error message with.
    virtual std::string origin() const { return std::string(className()); }

    Rect boundsUnder(const Matrix& matrix) const override;
    bool contains(Point local) const override;
    void paintContent(const Brush& brush) const override;
    Pick pickContent(Point local, Point stagePoint) override;
    void collectPlaying(std::vector<std::shared_ptr<Clip>>& clips) override;

private:
    DisplayObject* objectAt(std::string_view path) const;
    [[noreturn]] void reportMissing(std::string_view path) const;

    Children children_;
    std::weak_ptr<DisplayObject> hitArea_;
    bool childrenDeaf_ = false;
};

} // namespace lunvasso
