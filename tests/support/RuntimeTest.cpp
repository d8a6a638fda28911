/*
 * Starts, stops and restarts a headless host for each test, and waits on it or looks at its
 * screen. The options, substitutes and package outlive the host, and start() reads them, so a
 * change to them counts from the next restart.
 */
#include "support/RuntimeTest.h"

#include "host/storage/Json.h"
#include "runtime/machine/Clock.h"
#include "support/Eventually.h"

namespace lunvasso {

void PrintTo(const Value& value, std::ostream* out)
{
    *out << encodeExactJson({{"", value}}).value_or("(not JSON)");
}

RuntimeTest::RuntimeTest()
{
    options.dataDir = dataFolder.path();
    substitutes.package = package;
    start();
}

RuntimeTest::~RuntimeTest() = default;

void RuntimeTest::start()
{
    random_ = std::make_shared<ScriptedRandom>(options.seed);
    // A copy, so that the random source filled in below does not stay in `substitutes` and each
    // start gets a freshly seeded one.
    Substitutes pieces = substitutes;
    if (!pieces.random)
        pieces.random = random_;
    host_ = std::make_unique<HeadlessHost>(options, std::move(pieces));
    startedClockMs_ = options.startClockMs;
}

void RuntimeTest::stop()
{
    // Started at 1000 with the clock now at 6000, the next start begins at 6000; had the test set
    // 500 meanwhile, 500 would stay. After a stop() there is no host, so restart() leaves the time
    // alone.
    if (host_ && options.startClockMs == startedClockMs_)
        options.startClockMs = machine().clock.wallMs();
    host_.reset();
}

void RuntimeTest::restart()
{
    stop();
    start();
}

void RuntimeTest::useClips(const std::string& declarations)
{
    package->remove("clips/");
    package->put("clips/test.xml", "<clips>" + declarations + "</clips>");
    restart();
}

void RuntimeTest::addDrawing(const std::string& name, const std::string& elements)
{
    package->put("art/" + name + ".svg",
                 R"(<svg xmlns="http://www.w3.org/2000/svg">)" + elements + "</svg>");
}

bool RuntimeTest::framesUntil(const std::function<bool()>& condition, int limit)
{
    // The condition is tested before each frame and once after the last: a limit of 3 means up to
    // 3 frames and 4 tests.
    for (; !condition(); --limit) {
        if (limit <= 0)
            return false;
        frames(1);
    }
    return true;
}

bool RuntimeTest::waitUntil(const std::function<bool()>& condition)
{
    return eventually([&] {
        host_->passTime(0);
        return condition();
    });
}

Color RuntimeTest::colorAt(Point point)
{
    const PixelView screen = host_->draw();
    const Point pixel = Stage::fitTo(options.screen).map(point);
    if (pixel.x < 0 || pixel.y < 0 || pixel.x >= screen.width || pixel.y >= screen.height)
        throw std::out_of_range("the point is not on the screen");
    return screen.pixels[toInt(pixel.y) * screen.stride + toInt(pixel.x)] & 0xFFFFFF;
}

} // namespace lunvasso
