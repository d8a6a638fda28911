#pragma once

#include "host/Foundation.h"
#include "host/graphics/ScreenPixels.h"
#include "runtime/Runtime.h"

namespace lunvasso {

/// Runs an application without a window, as fast as the processor allows: with the real renderer
/// and storage, but a virtual clock, seeded randomness, silent sound and a browser that only
/// records. Once the application has asked to exit, nothing more is sent to it.
class HeadlessHost {
public:
    /// Throws an error of one line for unreadable settings or clips, or a data folder in use.
    explicit HeadlessHost(const HostOptions& options, Substitutes substitutes = {});
    ~HeadlessHost();

    Runtime& runtime() { return *runtime_; }
    bool hasExited() const { return runtime_->exitCode().has_value(); }

    // Time.

    /// Each frame moves both clocks on by 1000/22 ms and then runs.
    void runFrames(int count);
    /// Moves both clocks on in one leap and delivers what is then due. No frame runs.
    void passTime(double milliseconds);
    /// Deactivates, passes the time and activates.
    void away(double milliseconds);
    /// Sets the wall clock forward or back, as a user might.
    void shiftClock(double milliseconds);

    // The user. Points are in stage units; none of these runs a frame.

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(Point point);
    void back();
    /// Sends the exiting event.
    void quit();

    // What the application did since it was last asked, oldest first.

    std::vector<std::string> takeSounds();
    std::vector<std::string> takeOpenedAddresses();
    std::vector<std::string> takeConsoleLines();
    /// Sends each console line as it is written.
    Signal<std::string_view>& console();

    bool keepsAwake() const;
    bool usesAmbientAudio() const;

    // The screen.

    /// Draws the stage as it is now. The pixels are valid until the next drawing.
    PixelView draw(Finish finish = Finish::Quick);
    /// Draws the stage into a PNG file. Throws FileError.
    void screenshot(const std::filesystem::path& file);

private:
    struct Surroundings;

    Size screen_;
    bool drawEveryFrame_;
    ScreenPixels pixels_;
    Foundation foundation_;
    std::unique_ptr<Surroundings> surroundings_;
    std::unique_ptr<Runtime> runtime_;
};

} // namespace lunvasso
