#pragma once

#include "field/FieldActor.h"
#include "field/FrameStepper.h"

namespace lunvasso {

/// An effect that steps through a timeline a number of times and is then free again.
class TimelineEffect : public FieldActor<Clip> {
public:
    /// False, changing nothing, while it is active.
    bool _set(int x, int y);
    /// False when it was free already.
    bool _del();
    void play_loop();

protected:
    TimelineEffect(std::string_view className, int repeats = 0);

    virtual Clip& steppedClip() { return *this; }
    virtual void started() {}
    virtual void ended() {}

private:
    FrameStepper frames_;
    int repeats_;
    int repeatsDone_ = 0;
};

/// Leaves that burst from a bush. They fly by themselves while the effect counts its frames.
class LeafEffect : public TimelineEffect {
public:
    LeafEffect() : TimelineEffect("LeafEffect") {}

private:
    void started() override { child<Clip>("_in").playFrom(2); }
    void ended() override { child<Clip>("_in").holdAt(1); }
};

/// Birds and leaves that leave a growing tree toward the right; mirror it for the left.
class BirdLeafEffect : public TimelineEffect {
public:
    static constexpr int LOOP_NUM = 2;

    BirdLeafEffect() : TimelineEffect("BirdLeafEffect", LOOP_NUM) {}
};

/// A bush that shakes once.
class BushEffect : public TimelineEffect {
public:
    BushEffect() : TimelineEffect("BushEffect") {}

private:
    Clip& steppedClip() override { return child<Clip>("_in"); }
};

} // namespace lunvasso
