/*
 * Lets a finger drag a container up and down behind its mask, and lets it glide on and spring back
 * to its ends after release. The pointer handlers track the finger and move the list during a
 * drag; play_loop, which acts only while started_ is set, does the gliding and springing and then
 * updates the bar. Both sides share mouseDownFlg and loopMovementY, the speed a drag hands over to
 * the glide. The limits come from checkMySize and hold only for the content and mask it measured.
 */
#include "dialogs/widgets/scrollutility/MyScroll.h"

#include "dialogs/widgets/scrollutility/DummySprite.h"
#include "dialogs/widgets/scrollutility/Utility.h"
#include "runtime/Numbers.h"
#include "runtime/display/Container.h"
#include "shell/Main.h"
#include "shell/MyClickManager.h"

namespace lunvasso {

namespace {

/// A finger that moves further than this drags.
constexpr int dragThreshold = 10;
/// The share of its speed that a glide keeps from frame to frame.
constexpr double friction = 0.92;
// A glide slower than this, in units per frame, stops.
constexpr double restingSpeed = 0.2;
/// A spring starts at the overshoot divided by this.
constexpr double springSoftness = 8;

} // namespace

/// The scroll bar: its knob follows the list, and a drag along its track moves the list.
class MyScroll::DepthManager {
public:
    // Half the knob's height is kept free at each end: a track from 0 to 200 with a knob 40 high
    // gives 20 to 180. A track shorter than the knob leaves a distance of 0.
    DepthManager(MyScroll& list, Container& knob, DisplayObject& track)
        : list_(list), knob_(knob), track_(track),
          MIN_Y(track.boundsInParent().top() + knob.height() / 2),
          MAX_Y(std::max(track.boundsInParent().bottom() - knob.height() / 2, MIN_Y)),
          DISTANCE(MAX_Y - MIN_Y)
    {
        knob.ignorePointer();
        clicks_.addEventListenerMove(track, [this](const PointerEvent& event) { drag(event); });
    }

    void synchroDepth(double position)
    {
        if (position == lastPosition_)
            return;
        lastPosition_ = position;
        // Position 1 is the top of the list and 0 its bottom. With limits of 20 and 180, position
        // 0.25 puts the knob at 140.
        placeKnob(MAX_Y - DISTANCE * position);
    }

    void _remove() { clicks_.removeEventListener(track_); }

private:
    void drag(const PointerEvent& event)
    {
        // Nothing can be scrolled, or the division below would be by zero.
        if (list_.DISTANCE == 0 || DISTANCE == 0)
            return;
        placeKnob(knob_.parent()->stageToLocal(event.stage).y);
        // Reads back the clamped height of the knob, so the list stays within its limits however
        // far the finger goes.
        list_.OrderDepth((MAX_Y - knob_.y()) / DISTANCE);
    }

    void placeKnob(double y) { knob_.setY(std::clamp(y, MIN_Y, MAX_Y)); }

    MyClickManager& clicks_ = *Main::getInstance().myClickManager;
    MyScroll& list_;
    Container& knob_;
    DisplayObject& track_;
    // These three must stay in this order: members are initialised as declared, and each uses
    // those before it.
    const double MIN_Y;
    const double MAX_Y;
    const double DISTANCE;
    double lastPosition_ = 0;
};

MyScroll::MyScroll(Container& container)
    : container_(container), hitArea_(std::make_shared<DummySprite>())
{
    hitArea_->_start(container, container.localBounds(), 0);

    const auto listen = [&](std::string_view type, auto handler) {
        touches_.push_back(container.on(type, handler));
    };
    const auto letGo = [this](const PointerEvent&) { mouseDownFlg = Finger::Up; };
    listen(PointerEvent::press, [this](const PointerEvent& event) { press(event.stage.y); });
    listen(PointerEvent::move, [this](const PointerEvent& event) { move(event.stage.y); });
    listen(PointerEvent::release, letGo);
    listen(PointerEvent::rollOut, letGo);
    checkMySize();
}

// Defined here because bar_ can be destroyed only where DepthManager is a complete type.
MyScroll::~MyScroll() = default;

void MyScroll::toUseDepthMeter(Container& knob, DisplayObject& track)
{
    bar_ = std::make_unique<DepthManager>(*this, knob, track);
}

void MyScroll::checkMySize()
{
    const double y = container_.y();
    const Rect content = container_.boundsInParent();
    const Rect window = container_.mask() ? container_.mask()->boundsInParent() : Rect{0, y, 0, 0};
    // For a window from 100 to 300 and a list at 100 whose content reaches 800, the limits are
    // -400 and 100, and the distance is 500.
    MIN_Y = window.bottom() - Utility::_abs2pt(content.bottom(), y);
    MAX_Y = window.top() + Utility::_abs2pt(content.top(), y);
    // Content shorter than its window is pinned to where it stands.
    if (MAX_Y < MIN_Y)
        MIN_Y = MAX_Y = y;
    DISTANCE = MAX_Y - MIN_Y;
}

void MyScroll::OrderDepth(double position)
{
    container_.setY(MIN_Y + DISTANCE * position);
}

/// A list that cannot scroll counts as showing its top.
double MyScroll::position() const
{
    return DISTANCE > 0 ? (container_.y() - MIN_Y) / DISTANCE : 1;
}

void MyScroll::_remove()
{
    hitArea_->_remove();
    touches_.clear();
    // The bar takes its listener off the track before it is destroyed, since that listener points
    // to it.
    if (bar_)
        bar_->_remove();
    bar_.reset();
    stop();
    mouseDownFlg = Finger::Up;
    MIN_Y = MAX_Y = DISTANCE = 0;
    started_ = false;
}

void MyScroll::press(double touchY)
{
    if (mouseDownFlg == Finger::Pressed)
        return;
    // A touch halts a list that is still moving.
    stop();
    movementY = 0;
    lastTouchY_ = touchY;
    mouseDownFlg = Finger::Pressed;
}

void MyScroll::move(double touchY)
{
    // Until the threshold is passed, lastTouchY_ keeps the height of the press, so small moves add
    // up. After a press at 300, a move to 295 does nothing; one to 289 starts the drag and shifts
    // the list by the full 11.
    if (mouseDownFlg == Finger::Pressed &&
        toInt(Utility::_abs2pt(lastTouchY_, touchY)) > dragThreshold)
        mouseDownFlg = Finger::Dragging;
    if (mouseDownFlg != Finger::Dragging)
        return;
    movementY = lastTouchY_ - touchY;
    container_.setY(container_.y() - movementY);
    lastTouchY_ = touchY;
    loopMovementY = -movementY;
}

void MyScroll::play_loop()
{
    if (!started_)
        return;
    // While the finger is down, neither spring nor glide may work against it.
    if (mouseDownFlg == Finger::Up) {
        if (zeroFlg == Spring::None)
            startSpring();
        if (loopMovementY != 0)
            glide();
    }
    if (bar_)
        bar_->synchroDepth(position());
}

void MyScroll::startSpring()
{
    const double y = container_.y();
    const double rest = std::clamp(y, MIN_Y, MAX_Y);
    if (rest == y)
        return;
    // Replaces whatever speed the glide had. A list 80 beyond MAX_Y starts back at -10 per frame.
    loopMovementY = (rest - y) / springSoftness;
    zeroFlg = y < rest ? Spring::ToMin : Spring::ToMax;
}

void MyScroll::glide()
{
    // After a drag that ended at a standstill the spring is wound anew on every frame, and so eases
    // in to the end instead of striking it.
    if (toInt(movementY) == 0) {
        movementY = 0;
        zeroFlg = Spring::None;
    }
    loopMovementY *= friction;
    // The speed is then 0, so the lines below leave the list in place, and the next frame may wind
    // a new spring.
    if (std::abs(loopMovementY) < restingSpeed)
        stop();

    const double y = container_.y() + loopMovementY;
    container_.setY(y);
    // A spring wound once could travel 11.5 times its starting speed, but the end is only 8 times
    // away, so it is caught here and set exactly on the limit.
    if ((zeroFlg == Spring::ToMax && y <= MAX_Y) || (zeroFlg == Spring::ToMin && y >= MIN_Y)) {
        container_.setY(zeroFlg == Spring::ToMax ? MAX_Y : MIN_Y);
        stop();
    }
}

void MyScroll::stop()
{
    loopMovementY = 0;
    zeroFlg = Spring::None;
}

} // namespace lunvasso
