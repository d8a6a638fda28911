#pragma once

#include "runtime/Signal.h"
#include "runtime/display/PointerEvent.h"

#include <concepts>

namespace lunvasso {

/// The input layer's record of one display object: it follows the raw pointer events, shows the
/// press as a change of lightness (meido), and sends the layer's own events, which bubble from the
/// object under the pointer.
class MyClick : public std::enable_shared_from_this<MyClick> {
public:
    static constexpr std::string_view MY_CLICK = "MY_CLICK";
    static constexpr std::string_view MY_DOWN = "MY_DOWN";
    static constexpr std::string_view MY_MOVE = "MY_MOVE";
    static constexpr std::string_view MY_OUT = "MY_OUT";
    static constexpr std::string_view MY_OVER = "MY_OVER";

    /// A function of the event, or of nothing.
    struct Handler {
        template <std::invocable<const PointerEvent&> F>
        Handler(F handler) : function(std::move(handler))
        {
        }
        template <std::invocable F>
        Handler(F handler) : function([handler](const PointerEvent&) mutable { handler(); })
        {
        }

        std::function<void(const PointerEvent&)> function;
    };

    explicit MyClick(DisplayObject& object);

    void setDefaultMeido(double lightness);
    void setDownMeido(double lightness) { meido = lightness; }
    void setClickFlg(bool reacts) { clickFlg = reacts; }
    bool getClickFlg() const { return clickFlg; }
    bool getDownFlg() const { return down_flg; }

    void myAddEventListenerCliCK(Handler onClick);
    void myAddEventListenerDown(Handler onDown);
    void myAddEventListenerDownUp(Handler onDown, Handler onClick);
    void myAddEventListenerMove(Handler onMove);
    void myAddEventListenerOut(Handler onOut);
    void myAddEventListenerOver(Handler onOver);
    void myRemoveEventListener();

    const std::shared_ptr<DisplayObject> obj;
    int key = 0;
    int key_sub = 0;

private:
    using Step = void (MyClick::*)(const PointerEvent&);

    void follow(Subscription& slot, std::string_view rawType, Step step);
    void followPresses();
    bool endPress();

    void _mouse_move(const PointerEvent& event);
    void _mouse_down(const PointerEvent& event);
    void _mouse_up(const PointerEvent& event);
    void _roll_out(const PointerEvent& event);
    void _roll_over(const PointerEvent& event);
    void meidoChange(double lightness);

    bool down_flg = false;
    bool clickFlg = true;
    double meido = 0;
    double defMeido = 0;
    struct {
        Subscription down, click, move, out, over;
    } handlers_;
    struct {
        Subscription press, release, move, rollOut, rollOver;
    } raw_;
};

} // namespace lunvasso
