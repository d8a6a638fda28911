#pragma once

#include "runtime/Signal.h"
#include "runtime/Timers.h"
#include "runtime/machine/Machine.h"

#include <optional>
#include <string_view>

namespace lunvasso {

class Library;
class Services;
class Stage;

enum class Key { Back, Other };

struct KeyEvent {
    Key key = Key::Other;
    bool defaultSuppressed = false; ///< Left false, the Back key ends the application.
};

/// The running application: its stage, art library, timers and events, over the machine that a host
/// lends it. At most one exists at a time, reached through runtime(); all that hangs on the stage
/// ends with it, so a process can start the application afresh any number of times.
class Runtime {
public:
    /// Reads the art library from the machine's package; throws if a file of it is malformed.
    explicit Runtime(const Machine& machine);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    const Machine machine;
    Timers timers;

    /// Sent once a frame, after the playing clips have advanced.
    Signal<> everyFrame;
    Signal<> activate;
    Signal<> deactivate;
    Signal<> exiting;
    Signal<KeyEvent&> keyDown;
    /// A clip's timeline asks for the sound effect with this id.
    Signal<std::string_view> soundCue;

    Stage& stage() { return *stage_; }
    Library& library() { return *library_; }
    Services& services() { return *services_; }

    /// Asks the host to end the process as soon as the present event is over.
    void exit(int code) { exitCode_ = code; }
    std::optional<int> exitCode() const { return exitCode_; }

    /// Keeps an object alive until the outermost dispatch ends; outside one, does nothing.
    void keepDuringDispatch(std::shared_ptr<void> object);

    /// Marks the stretch in which one event is delivered.
    class Dispatch {
    public:
        Dispatch();
        ~Dispatch();
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;
    };

    // The host's side. Touches go to the stage.

    void provideServices(std::unique_ptr<Services> services);
    /// Delivers what has arrived: timers, network answers, sound completions.
    void deliverArrivals();
    /// Arrivals; then, unless the frame rate is 0, the clips advance and everyFrame is sent.
    void runFrame();
    void sendActivate();
    void sendDeactivate();
    /// Sends the exiting event and ends with code 0.
    void sendExiting();
    void sendKey(Key key);

private:
    std::unique_ptr<Library> library_;
    std::unique_ptr<Services> services_;
    std::shared_ptr<Stage> stage_;
    std::vector<std::shared_ptr<void>> kept_;
    int dispatchDepth_ = 0;
    std::optional<int> exitCode_;
};

/// The application that is running now.
Runtime& runtime();

inline const Machine& machine()
{
    return runtime().machine;
}

inline Library& library()
{
    return runtime().library();
}

} // namespace lunvasso
