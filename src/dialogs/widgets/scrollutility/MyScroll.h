#pragma once

#include "runtime/Signal.h"

namespace lunvasso {

class Container;
class DisplayObject;
class DummySprite;

/// Scrolls a masked column of rows under the finger: it drags, glides on after the release and
/// springs back from beyond its ends. It consumes no press, so a row tells a tap from a drag by
/// itself. The rows are measured once: when they change, remove the list and make a new one.
class MyScroll {
public:
    /// The container's origin lies between the top and the bottom of its rows, and its mask is its
    /// sibling. It must outlive the list.
    explicit MyScroll(Container& container);
    ~MyScroll();
    MyScroll(const MyScroll&) = delete;
    MyScroll& operator=(const MyScroll&) = delete;

    /// Adds a scroll bar. The knob's origin is at its middle.
    void toUseDepthMeter(Container& knob, DisplayObject& track);
    void _start() { started_ = true; }
    void play_loop();
    void checkMySize();
    /// Scrolls at once to a position: 1 shows the top of the list, 0 its bottom.
    void OrderDepth(double position);
    /// Lets go of the container, which stays where it was scrolled to.
    void _remove();

private:
    class DepthManager;
    enum class Finger { Up = 0, Pressed = 1, Dragging = 3 };
    enum class Spring { None = 0, ToMin = 1, ToMax = 2 };

    void press(double touchY);
    void move(double touchY);
    void startSpring();
    void glide();
    void stop();
    double position() const;

    Container& container_;
    std::shared_ptr<DummySprite> hitArea_;
    std::unique_ptr<DepthManager> bar_;
    std::vector<Subscription> touches_;
    bool started_ = false;

    // Where the container may rest.
    double MIN_Y = 0;
    double MAX_Y = 0;
    double DISTANCE = 0;

    Finger mouseDownFlg = Finger::Up;
    double lastTouchY_ = 0;
    double movementY = 0;     ///< The last step of the drag, upward.
    double loopMovementY = 0; ///< Units a frame, downward.
    Spring zeroFlg = Spring::None;
};

} // namespace lunvasso
