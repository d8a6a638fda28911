/*
 * Drives a Runtime through plain calls that move a virtual clock, send input and events, draw, or
 * read back what was recorded. Foundation supplies the package and starts the runtime on the
 * clock, randomness, console, device and audio gathered in Surroundings. Console lines, started
 * sounds and opened addresses collect in Records until a take call empties them. Calls that send
 * something to the application look at hasExited() first, since an earlier delivery may have ended
 * the run.
 */
#include "host/headless/HeadlessHost.h"

#include "host/DeviceInfo.h"
#include "host/SeededRandom.h"
#include "host/audio/SilentAudio.h"
#include "host/headless/VirtualClock.h"
#include "host/net/WebAddress.h"
#include "host/storage/DiskFileSystem.h"
#include "runtime/machine/Console.h"

#include <deque>
#include <utility>

namespace lunvasso {
namespace {

/// Keeps only the latest entries, so that a long run in which nobody asks stays the same size.
class Record {
public:
    void add(std::string_view entry)
    {
        // Dropping the oldest entry before adding keeps the size at 20,000 or less: entry 20,001
        // pushes out entry 1.
        if (entries_.size() == capacity)
            entries_.pop_front();
        entries_.emplace_back(entry);
    }

    std::vector<std::string> take()
    {
        // The exchange leaves the record empty, so an entry is handed out once.
        const auto taken = std::exchange(entries_, {});
        return {taken.begin(), taken.end()};
    }

private:
    static constexpr std::size_t capacity = 20'000;

    std::deque<std::string> entries_;
};

struct RecordingConsole : Console {
    void log(std::string_view line) override
    {
        // Recorded before it is sent, so a listener that takes the lines finds this one among
        // them.
        lines.add(line);
        written.send(line);
    }

    Record lines;
    Signal<std::string_view> written;
};

struct RecordingDevice : Device {
    explicit RecordingDevice(const HostOptions& options) : description(describeDevice(options)) {}

    const DeviceInfo& info() const override { return description; }
    void setKeepAwake(bool awake) override { keepsAwake = awake; }
    void useAmbientAudio() override { usesAmbientAudio = true; }
    bool openInBrowser(const std::string& address) override
    {
        // A refused address is not recorded, and the application gets false.
        if (!isWebAddress(address))
            return false;
        opened.add(address);
        return true;
    }

    DeviceInfo description;
    bool keepsAwake = false;
    bool usesAmbientAudio = false;
    Record opened;
};

} // namespace

struct HeadlessHost::Surroundings {
    Surroundings(const HostOptions& options, const Package& package)
        : clock(options.startClockMs), random(options.seed), device(options), audio(package, clock)
    {
    }

    // The clock comes before the audio because the audio's constructor is given it.
    VirtualClock clock;
    SeededRandom random;
    RecordingConsole console;
    RecordingDevice device;
    SilentAudio audio;
    Record sounds;
    // Declared last, so that it subscribes once audio and sounds exist and ends before either is
    // destroyed. It captures this, so a Surroundings must stay where it was built.
    Subscription listening =
        audio.started.subscribe([this](const std::string& name) { sounds.add(name); });
};

// Relies on the order of the members in the class: the package comes from foundation_, and the
// runtime starts on objects inside surroundings_. Destruction runs the other way, so the runtime
// goes before what it was started with.
HeadlessHost::HeadlessHost(const HostOptions& options, Substitutes substitutes)
    : screen_(options.screen), drawEveryFrame_(options.drawEveryFrame),
      foundation_(options, std::move(substitutes)),
      surroundings_(std::make_unique<Surroundings>(options, foundation_.package())),
      runtime_(
          foundation_.start({surroundings_->clock, surroundings_->random, surroundings_->console,
                             surroundings_->device, surroundings_->audio}))
{
}

// Defined here because unique_ptr can delete Surroundings only where that type is complete.
HeadlessHost::~HeadlessHost() = default;

void HeadlessHost::runFrames(int count)
{
    // If the application exits in frame 3 of 10, frame 4 does not run and the clock stops there
    // too. A count of zero or less does nothing.
    for (; count > 0 && !hasExited(); --count) {
        surroundings_->clock.passFrame();
        runtime_->runFrame();
        if (drawEveryFrame_)
            draw();
    }
}

void HeadlessHost::passTime(double milliseconds)
{
    // A negative time counts as zero, so elapsed time cannot run backwards here. The clock moves
    // even after an exit; only the delivery is skipped.
    surroundings_->clock.pass(std::max(0.0, milliseconds));
    if (!hasExited())
        runtime_->deliverArrivals();
}

void HeadlessHost::away(double milliseconds)
{
    if (!hasExited())
        runtime_->sendDeactivate();
    passTime(milliseconds);
    // Asked again because the deactivation or a delivery may have made the application exit.
    if (!hasExited())
        runtime_->sendActivate();
}

void HeadlessHost::shiftClock(double milliseconds)
{
    // Leaves elapsedMs() alone, so only readers of wallMs() notice.
    surroundings_->clock.shiftWall(milliseconds);
}

void HeadlessHost::press(Point point)
{
    if (!hasExited())
        runtime_->stage().press(point);
}

void HeadlessHost::move(Point point)
{
    if (!hasExited())
        runtime_->stage().move(point);
}

void HeadlessHost::release(Point point)
{
    if (!hasExited())
        runtime_->stage().release(point);
}

void HeadlessHost::tap(Point point)
{
    press(point);
    release(point);
}

void HeadlessHost::back()
{
    if (!hasExited())
        runtime_->sendKey(Key::Back);
}

void HeadlessHost::quit()
{
    if (!hasExited())
        runtime_->sendExiting();
}

std::vector<std::string> HeadlessHost::takeSounds()
{
    return surroundings_->sounds.take();
}

std::vector<std::string> HeadlessHost::takeOpenedAddresses()
{
    return surroundings_->device.opened.take();
}

std::vector<std::string> HeadlessHost::takeConsoleLines()
{
    return surroundings_->console.lines.take();
}

Signal<std::string_view>& HeadlessHost::console()
{
    return surroundings_->console.written;
}

bool HeadlessHost::keepsAwake() const
{
    return surroundings_->device.keepsAwake;
}

bool HeadlessHost::usesAmbientAudio() const
{
    return surroundings_->device.usesAmbientAudio;
}

PixelView HeadlessHost::draw(Finish finish)
{
    const PixelView view = pixels_.view(toInt(screen_.width), toInt(screen_.height));
    foundation_.draw(*runtime_, view, finish);
    return view;
}

void HeadlessHost::screenshot(const std::filesystem::path& file)
{
    // With no frames drawn before it, a quick frame cannot tell what is at rest.
    const Finish finish = drawEveryFrame_ ? Finish::Quick : Finish::Sharp;
    writeFile(file, Renderer::encodePng(draw(finish)));
}

} // namespace lunvasso
