#pragma once

#include "host/Foundation.h"
#include "host/desktop/FramePacer.h"
#include "host/desktop/Window.h"

union SDL_Event;
struct SDL_WindowEvent;

namespace lunvasso {

/// Runs an application in a window, in real time. The mouse stands for one finger: it touches only
/// while its left button is down.
class DesktopHost {
public:
    /// Throws an error of one line for unreadable settings, no display, or a data folder in use,
    /// before a window has opened or a file has been written.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost();

    /// Runs frames until the application exits, and returns its exit code.
    int run();

private:
    struct Surroundings;

    double nowMs() const;
    bool framesRun() const;
    /// How long nothing needs doing, unless the user does something.
    double idleMs() const;
    void sleepAndHandleEvents();
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void setActive(bool active);
    void suspend();
    void resume();

    Foundation foundation_;
    Display display_;
    std::unique_ptr<Surroundings> surroundings_;
    std::unique_ptr<Runtime> runtime_;
    FramePacer pacer_;
    bool active_ = true;
    bool touching_ = false;
    bool needsDrawing_ = true;
};

} // namespace lunvasso
