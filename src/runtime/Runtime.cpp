/*
 * Drives one application at a time through a file-wide pointer, which the constructor sets, the
 * destructor clears and runtime() reads. The host calls the run and send methods. These open a
 * Dispatch, which counts nesting, so that objects given to keepDuringDispatch outlive the handlers
 * still using them; they are let go when the outermost Dispatch closes.
 */
#include "runtime/Runtime.h"

#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/machine/Audio.h"
#include "runtime/machine/Http.h"
#include "runtime/machine/Services.h"

#include <stdexcept>
#include <utility>

namespace lunvasso {

namespace {
Runtime* running = nullptr;
}

Runtime& runtime()
{
    if (!running)
        throw std::logic_error("no application is running");
    return *running;
}

Runtime::Runtime(const Machine& hostMachine)
    : machine(hostMachine), timers(machine.clock),
      library_(std::make_unique<Library>(machine.package, machine.graphics)),
      stage_(std::make_shared<Stage>())
{
    if (running)
        throw std::logic_error("an application is running already");
    // Set last, so a library that throws while it is read leaves no pointer to a half-made
    // application.
    running = this;
}

Runtime::~Runtime()
{
    // The application may use the services as it ends, and the services may use the stage.
    while (stage_->childCount() > 0)
        stage_->removeChild(stage_->childAt(0));
    services_.reset();
    stage_.reset();
    // Cleared only now, because whatever dies in the steps above may still call runtime(). The
    // library and the signals are destroyed after this, when runtime() throws.
    running = nullptr;
}

void Runtime::keepDuringDispatch(std::shared_ptr<void> object)
{
    if (dispatchDepth_ > 0)
        kept_.push_back(std::move(object));
}

Runtime::Dispatch::Dispatch()
{
    // Dispatches nest: the Back key opens one in sendKey and a second in sendExiting, and kept
    // objects wait until the count is back from 2 to 0.
    ++runtime().dispatchDepth_;
}

Runtime::Dispatch::~Dispatch()
{
    // Moved out first: a dying object may begin a dispatch of its own.
    if (--running->dispatchDepth_ == 0 && !running->kept_.empty())
        std::exchange(running->kept_, {}).clear();
}

void Runtime::provideServices(std::unique_ptr<Services> services)
{
    services_ = std::move(services);
}

void Runtime::deliverArrivals()
{
    const Dispatch dispatch;
    timers.fireDue();
    machine.http.deliverReplies();
    machine.audio.deliverCompletions();
}

void Runtime::runFrame()
{
    deliverArrivals();
    // Checked after the arrivals, since one of them may have called exit().
    if (stage_->frameRate() <= 0 || exitCode_)
        return;
    const Dispatch dispatch;
    stage_->advanceClips();
    everyFrame.send();
}

void Runtime::sendActivate()
{
    const Dispatch dispatch;
    activate.send();
}

void Runtime::sendDeactivate()
{
    const Dispatch dispatch;
    deactivate.send();
}

void Runtime::sendExiting()
{
    const Dispatch dispatch;
    exiting.send();
    // Comes after the listeners, so 0 replaces a code that one of them has set.
    exit(0);
}

void Runtime::sendKey(Key key)
{
    const Dispatch dispatch;
    KeyEvent event{key};
    keyDown.send(event);
    if (key == Key::Back && !event.defaultSuppressed)
        sendExiting();
}

} // namespace lunvasso
