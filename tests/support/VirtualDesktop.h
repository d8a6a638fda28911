#pragma once

#include "runtime/Geometry.h"
#include "runtime/display/Color.h"
#include "support/ChildProcess.h"

#include <memory>

namespace lunvasso {

/// An X server of the test's own (Xvfb), and a user who sits at it (xdotool). Points are pixels of
/// the game's window. What cannot be done throws.
class VirtualDesktop {
public:
    static constexpr Size monitor{1280, 800};

    VirtualDesktop();
    ~VirtualDesktop();

    /// The value for DISPLAY.
    const std::string& name() const { return name_; }
    /// For a ChildProcess that is to show itself here, and has no audio device.
    std::vector<std::string> environment() const;

    /// Waits for the game's window to be shown. Everything below is about that window.
    void findWindow();
    Size windowSize() const;
    bool windowHasIcon() const;
    Color colorAt(Point point) const;

    void movePointer(Point point);
    /// Presses the left button and keeps it down.
    void press(Point point);
    void click(Point point);
    void drag(Point from, Point to);
    void pressKey(const std::string& key);
    void resize(Size size);
    void minimise();
    void restore();
    /// What a window manager does when the close button is clicked.
    void closeWindow();

private:
    struct Connection;

    /// Returns its first line of output.
    std::string xdotool(std::vector<std::string> arguments);

    ChildProcess server_;
    std::string name_;
    std::unique_ptr<Connection> connection_;
    std::string window_;
};

} // namespace lunvasso
