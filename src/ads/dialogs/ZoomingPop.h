#pragma once

#include "dialogs/notices/NoticePop.h"

namespace lunvasso {

/// A notice whose box grows out of a point of the screen, and shrinks back into it.
class ZoomingPop : public NoticePop {
public:
    static constexpr double _IN_SCALE_MIN = 0.2; ///< The opening starts from this,
    static constexpr double _IN_SCALE_MAX = 1.3; ///< and the closing from this.
    static constexpr double _IN_SCALE_STD = 1;

    /// In the scene's coordinates. It holds until it is set again.
    void setStartPos(int x, int y);

    void _open() override;
    void _close() override;
    void play_loop() override;

protected:
    ZoomingPop(std::string_view layout, Main& root, DialogHost& host);

    void call_opened() override;

private:
    void placeBox(Point position, double scale);
    Point stepOver(Point way, double seconds) const;

    const Point layoutPos_;
    Point startPos_;
    Point step_;
};

} // namespace lunvasso
