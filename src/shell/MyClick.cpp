/*
 * Turns the raw pointer events of one object into the layer's own events and tints the object
 * while it is pressed. Handlers subscribe to the MY_ types on `obj`; the raw events are followed
 * as those handlers require, and the private steps send the matching MY_ event. The steps share
 * `down_flg`, which a press sets and a release or roll-out clears, so a pointer that leaves the
 * object before the release makes no click.
 */
#include "shell/MyClick.h"

#include "runtime/display/DisplayObject.h"

#include <utility>

namespace lunvasso {
namespace {

void send(std::string_view type, const PointerEvent& cause)
{
    cause.target->dispatch({.type = type, .stage = cause.stage});
}

} // namespace

// `shared_from_this` requires an object already owned by a shared_ptr; the record then keeps it
// alive.
MyClick::MyClick(DisplayObject& object) : obj(object.shared_from_this()) {}

void MyClick::setDefaultMeido(double lightness)
{
    defMeido = lightness;
    meidoChange(defMeido);
}

void MyClick::myAddEventListenerCliCK(Handler onClick)
{
    // Click and down handlers replace each other: registering one ends the other.
    handlers_.down.end();
    handlers_.click = obj->on(MY_CLICK, std::move(onClick.function));
    followPresses();
}

void MyClick::myAddEventListenerDown(Handler onDown)
{
    handlers_.down = obj->on(MY_DOWN, std::move(onDown.function));
    handlers_.click.end();
    followPresses();
}

void MyClick::myAddEventListenerDownUp(Handler onDown, Handler onClick)
{
    // The down handler goes first, since registering it ends the click subscription.
    myAddEventListenerDown(std::move(onDown));
    handlers_.click = obj->on(MY_CLICK, std::move(onClick.function));
}

void MyClick::myAddEventListenerMove(Handler onMove)
{
    handlers_.move = obj->on(MY_MOVE, std::move(onMove.function));
    follow(raw_.move, PointerEvent::move, &MyClick::_mouse_move);
    followPresses();
}

void MyClick::myAddEventListenerOut(Handler onOut)
{
    handlers_.out = obj->on(MY_OUT, std::move(onOut.function));
    follow(raw_.rollOut, PointerEvent::rollOut, &MyClick::_roll_out);
}

void MyClick::myAddEventListenerOver(Handler onOver)
{
    handlers_.over = obj->on(MY_OVER, std::move(onOver.function));
    follow(raw_.rollOver, PointerEvent::rollOver, &MyClick::_roll_over);
}

void MyClick::myRemoveEventListener()
{
    handlers_ = {};
    raw_ = {};
}

void MyClick::follow(Subscription& slot, std::string_view rawType, Step step)
{
    // A raw event already followed is left alone, so registering more handlers does not run a step
    // twice per event.
    if (slot.isActive())
        return;
    slot = obj->on(rawType, [this, step](const PointerEvent& event) {
        const auto self = shared_from_this(); // A handler may drop its own record.
        (this->*step)(event);
    });
}

void MyClick::followPresses()
{
    follow(raw_.press, PointerEvent::press, &MyClick::_mouse_down);
    follow(raw_.release, PointerEvent::release, &MyClick::_mouse_up);
    follow(raw_.rollOut, PointerEvent::rollOut, &MyClick::_roll_out);
}

/// True when a press has ended that a press or click handler cares about.
bool MyClick::endPress()
{
    const bool handled = handlers_.down.isActive() || handlers_.click.isActive();
    // The exchange stands first so that the press is cleared even when no handler cares about it.
    if (!std::exchange(down_flg, false) || !handled)
        return false;
    meidoChange(defMeido);
    return true;
}

void MyClick::_mouse_move(const PointerEvent& event)
{
    if (down_flg)
        send(MY_MOVE, event);
}

void MyClick::_mouse_down(const PointerEvent& event)
{
    // Tested at the press and again at the release: switching it off in between drops the click,
    // yet the lightness still returns to its default.
    if (!clickFlg)
        return;
    down_flg = true;
    meidoChange(meido);
    if (handlers_.down.isActive())
        send(MY_DOWN, event);
}

void MyClick::_mouse_up(const PointerEvent& event)
{
    // `endPress` must come first in the condition, as it resets the press whether or not a click
    // follows.
    if (endPress() && handlers_.click.isActive() && clickFlg)
        send(MY_CLICK, event);
}

void MyClick::_roll_out(const PointerEvent& event)
{
    // Sent only when the pointer leaves during a press, and only if a down or click handler is
    // registered too.
    if (endPress() && handlers_.out.isActive())
        send(MY_OUT, event);
}

void MyClick::_roll_over(const PointerEvent& event)
{
    send(MY_OVER, event);
}

void MyClick::meidoChange(double lightness)
{
    if (obj->alpha() == 0)
        return;
    ColorTransform color = ColorTransform::lightness(lightness);
    // The new transform replaces the old one whole, so the object's alpha is carried over.
    color.alpha = obj->alpha();
    obj->setColorTransform(color);
}

} // namespace lunvasso
