#pragma once

#include "runtime/display/Clip.h"

namespace lunvasso {

class Main;

/// A piece of the head-up display that glides, along one axis, between its open place and a closed
/// one beyond the screen's edge, where it is hidden. It may be turned back at any moment.
class SlidingClip : public Clip {
public:
    enum Stat { STAT_CLOSED = 0, STAT_OPENING = 1, STAT_OPENED = 2, STAT_CLOSING = 3 };

    virtual void _open();
    void _close();
    virtual void play_loop();
    /// Drops the input records of its children.
    void _remove();

    Stat stat() const { return stat_; }

protected:
    enum class Axis { X, Y };

    SlidingClip(std::string_view layout, Axis axis);

    /// Its present place becomes the open one, and it closes at once.
    void initSlide(Main& main, double closedPlace);
    Main& app() const { return *main_; }

private:
    double place() const { return axis_ == Axis::X ? x() : y(); }
    void setPlace(double place) { axis_ == Axis::X ? setX(place) : setY(place); }
    bool glideTo(int target);
    void call_closed();

    const Axis axis_;
    Main* main_ = nullptr;
    Stat stat_ = STAT_CLOSED;
    // The open and the closed place: an x or a y, as the axis says.
    int openedStd = 0;
    int closedStd = 0;
};

} // namespace lunvasso
