/*
 * Starts an Xvfb server and plays the user at it by running xdotool, one process for each action.
 * A lasting Xlib connection serves what is read from the window and the request to close it. The
 * constructor has the display ready; findWindow() must come before everything that concerns the
 * window, since it stores the window's id for both ways of access. Each xdotool run is waited for,
 * so actions take effect in the order of the calls.
 */
#include "support/VirtualDesktop.h"

#include "runtime/Numbers.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace lunvasso {
namespace {

std::string whole(double number)
{
    return std::to_string(toInt(number));
}

} // namespace

/// For the few things that xdotool cannot do.
struct VirtualDesktop::Connection {
    explicit Connection(const std::string& name) : display(XOpenDisplay(name.c_str()))
    {
        // The destructor does not run for an object whose constructor threw, so a null display is
        // never closed.
        if (!display)
            throw std::runtime_error("cannot connect to Xvfb");
    }
    ~Connection() { XCloseDisplay(display); }

    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    ::Display* display;
    ::Window window = 0;
};

// With -displayfd 1 the server picks a free display number itself and prints it once it accepts
// connections, so reading that line is also the wait for its start. As `server_` is declared
// before `connection_`, the connection is closed before the server goes.
VirtualDesktop::VirtualDesktop()
    : server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-extension", "GLX",
               "-screen", "0", whole(monitor.width) + 'x' + whole(monitor.height) + "x24"})
{
    const auto number = server_.nextLine();
    if (!number)
        throw std::runtime_error("Xvfb did not start: " + server_.errors());
    name_ = ':' + *number;
    connection_ = std::make_unique<Connection>(name_);
}

VirtualDesktop::~VirtualDesktop() = default;

std::vector<std::string> VirtualDesktop::environment() const
{
    // Without a session bus, nothing reaches the real desktop's screen saver or input method.
    return {"DISPLAY=" + name_, "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=none",
            "DBUS_SESSION_BUS_ADDRESS=disabled:"};
}

void VirtualDesktop::findWindow()
{
    // The id is kept twice: as text for xdotool's arguments and as a number for Xlib.
    window_ = xdotool({"search", "--sync", "--onlyvisible", "--name", "^Lunvasso$"});
    connection_->window = std::stoul(window_);
}

Size VirtualDesktop::windowSize() const
{
    XWindowAttributes attributes{};
    XGetWindowAttributes(connection_->display, connection_->window, &attributes);
    return {static_cast<double>(attributes.width), static_cast<double>(attributes.height)};
}

bool VirtualDesktop::windowHasIcon() const
{
    int count = 0;
    // A window without properties gives a count of 0, in which nothing is found.
    Atom* properties = XListProperties(connection_->display, connection_->window, &count);
    const bool found =
        std::count(properties, properties + count, connection_->atom("_NET_WM_ICON")) > 0;
    XFree(properties);
    return found;
}

Color VirtualDesktop::colorAt(Point point) const
{
    XImage* image = XGetImage(connection_->display, connection_->window, toInt(point.x),
                              toInt(point.y), 1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("cannot read the window's pixels");
    // The screen was started with a depth of 24, so the low 24 bits hold the colour.
    const Color color = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return color;
}

void VirtualDesktop::movePointer(Point point)
{
    xdotool({"mousemove", "--window", window_, whole(point.x), whole(point.y)});
}

void VirtualDesktop::click(Point point)
{
    movePointer(point);
    xdotool({"click", "1"});
}

void VirtualDesktop::press(Point point)
{
    movePointer(point);
    xdotool({"mousedown", "1"});
}

void VirtualDesktop::drag(Point from, Point to)
{
    press(from);
    movePointer(to);
    xdotool({"mouseup", "1"});
}

void VirtualDesktop::pressKey(const std::string& key)
{
    // Both steps go in one run, focus first, because a key without a window of its own goes to
    // whichever window has the focus.
    xdotool({"windowfocus", "--sync", window_, "key", key});
}

void VirtualDesktop::resize(Size size)
{
    // Moved to the corner first, so that a size up to the monitor's fits on the screen whole.
    xdotool({"windowmove", window_, "0", "0", "windowsize", "--sync", window_, whole(size.width),
             whole(size.height)});
}

void VirtualDesktop::minimise()
{
    xdotool({"windowunmap", "--sync", window_});
}

void VirtualDesktop::restore()
{
    xdotool({"windowmap", "--sync", window_});
}

void VirtualDesktop::closeWindow()
{
    XEvent event{};
    // This message asks the program to close its window, so it can still save or refuse, where
    // destroying the window would give it no say.
    event.xclient.type = ClientMessage;
    event.xclient.window = connection_->window;
    event.xclient.message_type = connection_->atom("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(connection_->atom("WM_DELETE_WINDOW"));
    XSendEvent(connection_->display, connection_->window, False, NoEventMask, &event);
    // Xlib buffers requests; this sends the event and waits until the server has handled it.
    XSync(connection_->display, False);
}

std::string VirtualDesktop::xdotool(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    ChildProcess tool(arguments, environment());
    // The program's name now stands first, so arguments[1] is the subcommand: a failed click reads
    // "xdotool click failed".
    if (tool.finish() != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + tool.errors());
    return tool.nextLine().value_or("");
}

} // namespace lunvasso
