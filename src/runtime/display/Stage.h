#pragma once

#include "runtime/display/Container.h"

namespace lunvasso {

/// The top of the display tree. It is scaled to fit the screen whole, with its aspect kept; what
/// lies beyond its edges shows in the margins, as far as its reach. It turns the pointer's doings
/// into events.
class Stage : public Container {
public:
    static constexpr Size size{640, 1120};
    /// How far the backdrops reach beyond the edges, so that a tablet or a tall phone shows no
    /// edge of them. Beyond, a screen of another shape shows black bars.
    static constexpr Rect reach{-120, -160, 880, 1440};
    static constexpr double nominalFrameRate = 22;

    /// Low quality keeps objects on whole pixels, which draws several times faster.
    enum class Quality { Low, High };

    std::string_view className() const override { return "Stage"; }

    /// At 0 no frame runs.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double framesPerSecond) { frameRate_ = framesPerSecond; }
    void setQuality(Quality quality) { quality_ = quality; }

    /// Where the pointer was last, in stage units.
    Point pointer() const { return pointer_; }
    /// The object that a press there would go to; the stage itself when there is no other.
    DisplayObject& targetAt(Point point);

    /// From stage units to the pixels of a screen.
    static Matrix fitTo(Size screen);
    /// The part of the plane that a screen shows, in stage units: no more than the reach.
    static Rect visibleArea(Size screen);

    // The host's side.

    void press(Point point);
    void move(Point point);
    void release(Point point);
    /// The finger is gone without having been lifted: a roll-out and a release, but no click.
    void cancelPress();
    void advanceClips();
    /// Replaces the list's content by all that is shown, in the pixels of a screen.
    void record(DrawList& list, Size screen) const;

private:
    std::shared_ptr<DisplayObject> pointAt(Point point);

    double frameRate_ = nominalFrameRate;
    Quality quality_ = Quality::High;
    Point pointer_;
    std::vector<std::weak_ptr<DisplayObject>> hovered_; ///< The last target and its ancestors.
    std::weak_ptr<DisplayObject> pressed_;
};

} // namespace lunvasso
