#pragma once

#include "FrameBenchmark.h"
#include "host/headless/HeadlessHost.h"
#include "host/storage/TemporaryFolder.h"

#include <sstream>

namespace lunvasso {

class DisplayObject;
class PreparedSave;
class TitleScene;

/// The real game on a headless host, launched on a prepared save, with a stopwatch. A frame's time
/// includes the touches before it, its saves and its drawing. Only one host can exist at a time.
class Play {
public:
    enum class Drawn { No, EveryFrame };

    Play(const PreparedSave& save, Size screen, Drawn drawn = Drawn::EveryFrame);

    /// Null until the game scene has started.
    static TitleScene* findScene();
    static TitleScene& scene();

    void runFrames(int count);
    /// Throws if it does not come true within two minutes of play.
    void runUntil(const std::function<bool()>& isDone);
    /// Runs through the splash and the first switch, and forgets what those frames took.
    void skipToScene();

    void press(Point point);
    void move(Point point);
    void release(Point point);
    void tap(const DisplayObject& object);
    /// Charges the next frame with something that a touch would have done.
    void perform(const std::function<void()>& action);

    /// For a listener: what the frame that is running has taken until now.
    double frameSoFarMs() const { return processorMs() - frameStartMs_; }
    void forgetTimes() { times_.clear(); }
    /// Has `interlude` run after every `interval` frames counted since the times were forgotten,
    /// outside the frames' times; none with an empty function.
    void setInterlude(int interval, std::function<void()> interlude);
    const FrameTimes& times() const { return times_; }
    /// All frames and touches so far, as commands of lunvasso-drive.
    std::string script() const { return script_.str(); }

private:
    void note(std::string_view command, Point point);

    TemporaryFolder dataFolder_;
    HeadlessHost host_;
    FrameTimes times_;
    double frameStartMs_ = 0;
    double sinceLastFrameMs_ = 0;
    int interval_ = 0;
    std::function<void()> interlude_;
    std::ostringstream script_;
};

} // namespace lunvasso
