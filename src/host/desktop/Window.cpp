#include "host/desktop/Window.h"

#include "host/desktop/Icon.h"
#include "runtime/Numbers.h"
#include "runtime/display/Stage.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>
#include <stdexcept>

namespace lunvasso {
namespace {

constexpr auto title = "Lunvasso";
/// Leaves room for the title bar and for panels that the desktop does not declare.
constexpr double maxShareOfMonitor = 0.9;
constexpr int minWindowSide = 160;

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Left to choose, SDL would fall back to a driver that shows nothing.
void chooseVideoDrivers()
{
    if (isSet("SDL_VIDEODRIVER"))
        return;
    const bool x11 = isSet("DISPLAY");
    const bool wayland = isSet("WAYLAND_DISPLAY");
    if (!x11 && !wayland)
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SDL_SetHint(SDL_HINT_VIDEODRIVER, x11 && wayland ? "x11,wayland" : x11 ? "x11" : "wayland");
}

Size sizeOf(int width, int height)
{
    return {static_cast<double>(width), static_cast<double>(height)};
}

/// The largest rectangle of that shape in the middle of the room.
SDL_Rect fitted(Size shape, Size room)
{
    const double scale = std::min(room.width / shape.width, room.height / shape.height);
    const int width = std::max(1, toInt(roundHalfUp(shape.width * scale)));
    const int height = std::max(1, toInt(roundHalfUp(shape.height * scale)));
    return {toInt((room.width - width) / 2), toInt((room.height - height) / 2), width, height};
}

SDL_Window* openWindow(Size screen)
{
    Size room = screen;
    if (SDL_Rect monitor; SDL_GetDisplayUsableBounds(0, &monitor) == 0) {
        room.width = std::min(room.width, monitor.w * maxShareOfMonitor);
        room.height = std::min(room.height, monitor.h * maxShareOfMonitor);
    }
    const SDL_Rect place = fitted(screen, room);
    SDL_Window* window =
        SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, place.w, place.h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        fail("cannot open a window");
    SDL_SetWindowMinimumSize(window, std::min(place.w, minWindowSide),
                             std::min(place.h, minWindowSide));
    return window;
}

void setIcon(SDL_Window* window, const Package& package)
{
    Icon icon = drawIcon(package);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        icon.pixels.data(), Icon::side, Icon::side, 32, Icon::side * sizeof(std::uint32_t),
        SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace

Display::Display()
{
    chooseVideoDrivers();
    SDL_SetHint(SDL_HINT_APP_NAME, title);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1"); // Until the application says otherwise.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // SDL passes over a signal that is ignored, as SIGINT is in a job that a script has started.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);

    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error("no display: " + reason);
    }
    // X11 takes our pixels as they are; loading a graphics driver would only cost time and memory.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_StopTextInput();
}

Display::~Display()
{
    SDL_Quit();
}

Window::Window(Size screen, const Package& package)
    : screen_(screen), window_(openWindow(screen), SDL_DestroyWindow),
      canvas_(nullptr, SDL_FreeSurface)
{
    setIcon(window_.get(), package);
}

Point Window::toStage(Point point) const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_.get(), &width, &height);
    const SDL_Rect place = fitted(screen_, sizeOf(width, height));
    const Matrix toStage = Stage::fitTo(sizeOf(place.w, place.h)).inverse().value_or(Matrix());

    // What lies beside the screen is not shown, so it cannot be touched either.
    return toStage.map(Point{std::clamp<double>(point.x - place.x, 0, place.w - 1),
                             std::clamp<double>(point.y - place.y, 0, place.h - 1)});
}

void Window::present(const std::function<void(const PixelView&)>& draw)
{
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (!surface)
        fail("cannot draw into the window");

    SDL_Rect place = fitted(screen_, sizeOf(surface->w, surface->h));
    const PixelView view = pixels_.view(place.w, place.h);
    // A surface over pixels of its own leaves them alone when it is freed.
    if (!canvas_ || canvas_->pixels != view.pixels || canvas_->w != place.w ||
        canvas_->h != place.h)
        canvas_.reset(SDL_CreateRGBSurfaceWithFormatFrom(
            view.pixels, view.width, view.height, 32,
            view.stride * static_cast<int>(sizeof(std::uint32_t)), SDL_PIXELFORMAT_XRGB8888));
    if (!canvas_)
        fail("cannot draw into the window");
    draw(view);

    if (place.w != surface->w || place.h != surface->h)
        SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_BlitSurface(canvas_.get(), nullptr, surface, &place);
    // This fails only while the size is changing, and the next frame then has a new surface.
    SDL_UpdateWindowSurface(window_.get());
}

} // namespace lunvasso
