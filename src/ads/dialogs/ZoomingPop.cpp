/*
 * Animates the box between the start point and its place in the layout. _open() and _close() put
 * it at one end and work out a step, play_loop() adds that step on each call, and call_opened()
 * sets the exact final place and scale.
 */
#include "ads/dialogs/ZoomingPop.h"

#include "shell/Main.h"

namespace lunvasso {

ZoomingPop::ZoomingPop(std::string_view layout, Main& root, DialogHost& host)
    : NoticePop(layout, root, host), layoutPos_{std::trunc(_in.x()), std::trunc(_in.y())}
{
}

void ZoomingPop::setStartPos(int x, int y)
{
    startPos_ = {static_cast<double>(x), static_cast<double>(y)};
}

void ZoomingPop::_open()
{
    NoticePop::_open();
    placeBox(startPos_, _IN_SCALE_MIN);
    step_ = stepOver(layoutPos_ - startPos_, OPEN_SECONDS);
}

void ZoomingPop::call_opened()
{
    NoticePop::call_opened();
    // The steps do not land exactly: from 0.2, five scale steps of 1/6 reach about 1.03, so the
    // end values are set outright.
    placeBox(layoutPos_, _IN_SCALE_STD);
}

void ZoomingPop::_close()
{
    NoticePop::_close();
    placeBox(layoutPos_, _IN_SCALE_MAX);
    step_ = stepOver(startPos_ - layoutPos_, CLOSE_SECONDS);
}

void ZoomingPop::play_loop()
{
    constexpr double scaleStep = 1.0 / 6;
    NoticePop::play_loop();
    if (stat() == STAT_OPENING)
        placeBox(_in.position() + step_, _in.scaleX() + scaleStep);
    else if (stat() == STAT_CLOSING)
        placeBox(_in.position() + step_, _in.scaleX() - scaleStep);
}

void ZoomingPop::placeBox(Point position, double scale)
{
    _in.setPosition(position);
    _in.setScale(scale);
}

/// One frame's share of the way, in whole units.
Point ZoomingPop::stepOver(Point way, double seconds) const
{
    const double frames = seconds * main.fps;
    // Truncation loses the remainder: a way of 100 over 6 frames gives steps of 16, or 96 in all.
    return {std::trunc(way.x / frames), std::trunc(way.y / frames)};
}

} // namespace lunvasso
