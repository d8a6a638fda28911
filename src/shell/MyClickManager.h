#pragma once

#include "shell/MyClick.h"

namespace lunvasso {

class Container;

/// The registry through which every button and tap area hears the pointer. An object has one
/// handler of each kind: registering again replaces it. The record shares the object, so an object
/// can register its children in its constructor, but itself only later (in _init).
class MyClickManager {
public:
    using Handler = MyClick::Handler;

    explicit MyClickManager(double downMeido = 0) : commonDownMeido(downMeido) {}

    // These three set the press lightness to the common one: call setDownMeido after them.

    /// A release after a press on the same object. Drops a press handler.
    void addEventListener(DisplayObject& object, Handler onClick);
    /// Drops a click handler.
    void addEventListenerDown(DisplayObject& object, Handler onDown);
    void addEventListenerDownUp(DisplayObject& object, Handler onDown, Handler onClick);

    /// A move while pressed.
    void addEventListenerMove(DisplayObject& object, Handler onMove);
    /// The pointer leaves while pressed; only beside a press or click handler.
    void addEventListenerOut(DisplayObject& object, Handler onOut);
    void addEventListenerOver(DisplayObject& object, Handler onOver);

    void setKey(DisplayObject& object, int key);
    void setKeySUB(DisplayObject& object, int key);
    /// The key of the event's target, which may be a descendant of the registered object; else 0.
    int getKey(const PointerEvent& event) const;
    int getKeySUB(const PointerEvent& event) const;

    // Without a record these do nothing, or answer false.

    void setDownMeido(DisplayObject& object, double lightness);
    void setDefaultMeido(DisplayObject& object, double lightness);
    void setClickFlg(DisplayObject& object, bool reacts);
    bool getClickFlg(const DisplayObject& object) const;
    /// Pressed, with the pointer on its shape.
    bool is_down(const DisplayObject& object) const;
    /// Whether the object has a record.
    bool hitCheck(const DisplayObject& object) const { return find(&object) != nullptr; }

    void removeEventListener(const DisplayObject& object);
    /// Drops the records of everything below the container, but not its own.
    void removeEventListenerAll(const Container& container);
    /// For a container that is thrown away: drops its own record too, and those of objects that
    /// nothing else holds any more.
    void forget(const Container& container);
    void clear();

private:
    MyClick* find(const DisplayObject* object) const;
    MyClick& findOrCreate(DisplayObject& object);
    void dropIf(const std::function<bool(const MyClick&)>& isDropped);

    double commonDownMeido;
    std::vector<std::shared_ptr<MyClick>> myClickArr;
};

} // namespace lunvasso
