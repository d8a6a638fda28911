#pragma once

#include "host/graphics/ScreenPixels.h"

#include <functional>

struct SDL_Surface;
struct SDL_Window;

namespace lunvasso {

/// The connection to the machine's display, without which there is no window.
class Display {
public:
    /// Throws an error of one line when there is no display. From now on SIGINT and SIGTERM arrive
    /// as a request to quit.
    Display();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
};

/// The game's window. At any size it shows a screen of the shape that it began with, as large as
/// fits, drawn anew for the pixels that are there.
class Window {
public:
    Window(Size screen, const Package& package);

    /// From a point of the window to stage units.
    Point toStage(Point point) const;
    /// Shows what `draw` puts into the screen's pixels.
    void present(const std::function<void(const PixelView&)>& draw);

private:
    template <class T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    Size screen_;
    Owned<SDL_Window> window_;
    ScreenPixels pixels_; ///< Outlives the surface that shows them.
    Owned<SDL_Surface> canvas_;
};

} // namespace lunvasso
