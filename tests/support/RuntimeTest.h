#pragma once

#include "host/headless/HeadlessHost.h"
#include "host/storage/TemporaryFolder.h"
#include "runtime/Value.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "support/Looking.h"
#include "support/ScriptedRandom.h"
#include "support/TestPackage.h"

#include <gtest/gtest.h>

namespace lunvasso {

/// So that a failed comparison of stored values says what they hold.
void PrintTo(const Value& value, std::ostream* out);

/// A running runtime with an empty stage, on the real assets and a fresh data folder. To run on
/// something else, change `options`, `substitutes` or `package` and call restart().
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    HeadlessHost& host() { return *host_; }
    Stage& stage() { return host_->runtime().stage(); }
    /// The application's random source, unless `substitutes` has another.
    ScriptedRandom& random() { return *random_; }

    /// Ends the runtime, without the exiting event, and starts a new one on the same data folder.
    /// The wall clock goes on from where it was, unless `options.startClockMs` was changed. Let go
    /// of all display objects first.
    virtual void restart();
    /// The first half of restart(), for a test that changes the saves in between.
    void stop();
    /// Restarts with these declarations (what stands within <clips>) in place of all real clips.
    void useClips(const std::string& declarations);
    /// Adds the drawing art/<name>.svg with these elements (what stands within <svg>).
    void addDrawing(const std::string& name, const std::string& elements);
    /// Makes a clip of the library and puts it on the stage.
    template <class T = Clip>
    T& place(std::string_view className)
    {
        return stage().addChild(library().make<T>(className));
    }

    void frames(int count = 1) { host_->runFrames(count); }
    /// Runs frames until the condition holds; false if it still does not after `limit` of them.
    [[nodiscard]] bool framesUntil(const std::function<bool()>& condition, int limit = 1000);
    /// Delivers arrivals in real time, with the clocks standing still, until the condition holds:
    /// for answers from a LoopbackServer. False if it does not within some seconds.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition);

    // The pointer, through real hit testing. No frame runs.

    void press(Point point) { host_->press(point); }
    void move(Point point) { host_->move(point); }
    void release(Point point) { host_->release(point); }
    void tap(Point point) { host_->tap(point); }
    void press(const DisplayObject& object) { press(pointOn(object)); }
    void move(const DisplayObject& object) { move(pointOn(object)); }
    void release(const DisplayObject& object) { release(pointOn(object)); }
    void tap(const DisplayObject& object) { tap(pointOn(object)); }

    /// The colour 0xRRGGBB that the screen shows now at a point of the stage.
    Color colorAt(Point point);

    TemporaryFolder dataFolder;
    HostOptions options;
    Substitutes substitutes;
    const std::shared_ptr<TestPackage> package = std::make_shared<TestPackage>();

private:
    void start();

    double startedClockMs_ = 0;
    std::shared_ptr<ScriptedRandom> random_;
    std::unique_ptr<HeadlessHost> host_;
};

} // namespace lunvasso
