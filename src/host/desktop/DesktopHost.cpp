/*
 * Drives the runtime from a single loop: sleep until something is due, hand on what SDL reports,
 * then run a frame or deliver arrivals, and draw if the picture may have changed. The sleep is as
 * long as the next frame, timer or awaited network answer allows, and an event cuts it short.
 * Events that hide or show the window all lead to setActive(), which tells the runtime and gives
 * up or retakes the sound device. The loop ends only when the runtime has an exit code; a request
 * to quit is merely passed on to it.
 */
#include "host/desktop/DesktopHost.h"

#include "host/DeviceInfo.h"
#include "host/SeededRandom.h"
#include "host/audio/SilentAudio.h"
#include "host/desktop/Speakers.h"
#include "host/net/WebAddress.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/machine/Clock.h"
#include "runtime/machine/Console.h"
#include "runtime/machine/Http.h"

#include <SDL.h>

#include <chrono>
#include <iostream>
#include <utility>

namespace lunvasso {
namespace {

/// While no frame runs, a network answer waits no longer than this.
constexpr double answerWaitMs = 500;
/// A signal that arrives just as a sleep begins is noticed only when that sleep ends.
constexpr double maxSleepMs = 15'000;

class SystemClock : public Clock {
public:
    double wallMs() const override
    {
        const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
        return std::floor(Milliseconds(sinceEpoch).count());
    }
    double elapsedMs() const override
    {
        // Counts on the steady clock, since frames and timers would jump if someone set the system
        // time.
        return Milliseconds(std::chrono::steady_clock::now() - start_).count();
    }

private:
    using Milliseconds = std::chrono::duration<double, std::milli>;

    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

class TerminalConsole : public Console {
public:
    void log(std::string_view line) override { std::cerr << line << '\n'; }
};

class DesktopDevice : public Device {
public:
    explicit DesktopDevice(const HostOptions& options) : info_(describeDevice(options)) {}

    const DeviceInfo& info() const override { return info_; }

    void setKeepAwake(bool awake) override
    {
        if (awake)
            SDL_DisableScreenSaver();
        else
            SDL_EnableScreenSaver();
    }

    /// A desktop always mixes the sound of its applications.
    void useAmbientAudio() override {}

    bool openInBrowser(const std::string& address) override
    {
        // SDL hands the address to the browser's launcher as one argument, with no shell between.
        return isWebAddress(address) && SDL_OpenURL(address.c_str()) == 0;
    }

private:
    DeviceInfo info_;
};

Key keyOf(SDL_Keycode code)
{
    return code == SDLK_ESCAPE || code == SDLK_AC_BACK ? Key::Back : Key::Other;
}

Point pointOf(int x, int y)
{
    return {static_cast<double>(x), static_cast<double>(y)};
}

} // namespace

// Members are built in the order of their declaration, so the clock stands before the silence that
// refers to it.
struct DesktopHost::Surroundings {
    Surroundings(const HostOptions& options, const Package& package)
        : window(options.screen, package), device(options), speakers(Speakers::open(package)),
          silence(package, clock)
    {
        if (!speakers)
            console.log("There is no audio device: the game is silent.");
    }

    // The choice holds for the whole run: speakers that lose their device later stay in use and
    // fall back to a dummy driver.
    Audio& audio() { return speakers ? static_cast<Audio&>(*speakers) : silence; }

    Window window;
    SystemClock clock;
    SeededRandom random{std::random_device()()};
    TerminalConsole console;
    DesktopDevice device;
    std::unique_ptr<Speakers> speakers; ///< Null without an audio device.
    SilentAudio silence;
};

DesktopHost::DesktopHost(const HostOptions& options) : foundation_(options)
{
    foundation_.holdDataFolder();
    surroundings_ = std::make_unique<Surroundings>(options, foundation_.package());
    Surroundings& around = *surroundings_;
    runtime_ = foundation_.start(
        {around.clock, around.random, around.console, around.device, around.audio()});
}

// Members go in reverse order: the runtime first, then the surroundings that it was started with,
// and only then the display, because the window must be closed before SDL shuts down.
DesktopHost::~DesktopHost() = default;

int DesktopHost::run()
{
    for (;;) {
        sleepAndHandleEvents();
        if (const auto code = runtime_->exitCode())
            return *code;

        if (!framesRun()) {
            runtime_->deliverArrivals();
        } else if (nowMs() >= pacer_.dueMs()) {
            // The due time is set before the frame runs, so the frame's own work counts as part of
            // the period. At 25 frames a second, a frame due at 1000 that begins at 1006 puts the
            // next at 1040; one that begins at 1015 is more than a quarter of a period late and
            // puts it at 1055.
            pacer_.frameBegins(nowMs(), runtime_->stage().frameRate());
            runtime_->runFrame();
            needsDrawing_ = true;
        }
        // While inactive, the flag is not even read, so a drawing that falls due is kept for the
        // return.
        if (active_ && std::exchange(needsDrawing_, false))
            surroundings_->window.present(
                [this](const PixelView& pixels) { foundation_.draw(*runtime_, pixels); });
    }
}

double DesktopHost::nowMs() const
{
    return surroundings_->clock.elapsedMs();
}

bool DesktopHost::framesRun() const
{
    return runtime_->stage().frameRate() > 0;
}

double DesktopHost::idleMs() const
{
    if (framesRun())
        return pacer_.dueMs() - nowMs();
    // A timer 200 ms away gives 200; one a minute away gives 15,000, or 500 while an answer is
    // awaited.
    const double longest = runtime_->machine.http.isWaiting() ? answerWaitMs : maxSleepMs;
    const auto timerMs = runtime_->timers.nextDueMs();
    return timerMs ? std::min(*timerMs - nowMs(), longest) : longest;
}

void DesktopHost::sleepAndHandleEvents()
{
    // Rounded up, 3.2 ms becomes 4; rounded down, the loop would wake before the due time and spin
    // until it came.
    int sleepMs = toInt(std::ceil(std::max(idleMs(), 0.0)));

    SDL_Event event;
    // Only the first call may sleep; the later ones pass 0 and just empty the queue. Once there is
    // an exit code, the remaining events are left alone.
    while (!runtime_->exitCode() && SDL_WaitEventTimeout(&event, std::exchange(sleepMs, 0)))
        handle(event);
}

void DesktopHost::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        runtime_->sendExiting();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        setActive(false);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        setActive(true);
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_KEYDOWN:
        if (!event.key.repeat)
            runtime_->sendKey(keyOf(event.key.keysym.sym));
        break;
    default:
        handleMouse(event);
    }
}

void DesktopHost::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        setActive(false);
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        setActive(true);
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        needsDrawing_ = true;
        break;
    default:
        break;
    }
}

/// SDL reports the first finger on a touch screen as the left mouse button too.
void DesktopHost::handleMouse(const SDL_Event& event)
{
    Stage& stage = runtime_->stage();
    const Window& window = surroundings_->window;
    const SDL_MouseButtonEvent& button = event.button;

    if (event.type == SDL_MOUSEMOTION && touching_) {
        stage.move(window.toStage(pointOf(event.motion.x, event.motion.y)));
    } else if (event.type == SDL_MOUSEBUTTONDOWN && button.button == SDL_BUTTON_LEFT) {
        touching_ = true;
        stage.press(window.toStage(pointOf(button.x, button.y)));
    } else if (event.type == SDL_MOUSEBUTTONUP && button.button == SDL_BUTTON_LEFT && touching_) {
        // A release after a cancelled press does not get here, as suspend() has cleared the flag.
        touching_ = false;
        stage.release(window.toStage(pointOf(button.x, button.y)));
    }
}

void DesktopHost::setActive(bool active)
{
    // Minimized and hidden may both arrive; only a real change goes further.
    if (std::exchange(active_, active) == active)
        return;
    if (active)
        resume();
    else
        suspend();
}

void DesktopHost::suspend()
{
    // The window will not hear that the button was let go.
    if (std::exchange(touching_, false))
        runtime_->stage().cancelPress();
    // The sound goes off after the runtime has been told; resume() takes the opposite order, so
    // the device is back before the application hears of it.
    runtime_->sendDeactivate();
    if (surroundings_->speakers)
        surroundings_->speakers->switchOff();
}

void DesktopHost::resume()
{
    if (surroundings_->speakers)
        surroundings_->speakers->switchOn();
    runtime_->sendActivate();
}

} // namespace lunvasso
