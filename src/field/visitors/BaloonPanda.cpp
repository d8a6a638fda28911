/*
 * Places the balloon just out of view, then closes a hundredth of the gap to its home each frame.
 */
#include "field/visitors/BaloonPanda.h"

#include "field/FieldGeometry.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"

namespace lunvasso {

namespace {

constexpr double glideShare = 0.01; ///< Of the gap, each frame.

} // namespace

void BaloonPanda::_init(Main& main, FieldHost& scene)
{
    Visitor::_init(main, scene);
    home_ = position();
    bounds_ = localBounds();
}

void BaloonPanda::_set()
{
    playSection(STAT_ACTIVE, "FRAME_SET");
    const bool fromTheLeft = MyUtil::xGetRandom(0, 1) == 0;
    // With bounds from -40 to 50, a width of 400 and stdX 0, it starts at x -50 or 440.
    setX(app().stdX + (fromTheLeft ? -bounds_.right() : app().displayWidth - bounds_.left()));
}

void BaloonPanda::burst()
{
    if (auto* floating = findChild<Clip>("_in"))
        floating->hold();
    holdAt("FRAME_DEL");
}

void BaloonPanda::play_loop()
{
    if (!_isActive())
        return;
    const Point gap = wholePoint(home_ - position());
    // A gap of 200 moves it 2 units, one of 100 only 1. It would never quite arrive, so the last
    // fraction is skipped.
    setPosition(gap == Point{} ? home_ : position() + gap * glideShare);
}

} // namespace lunvasso
