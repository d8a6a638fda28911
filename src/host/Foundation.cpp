/*
 * Gathers what a runtime needs and draws its stage. The constructor settles the package first,
 * since the settings and the renderer are read from it; start() then holds the data folder, fills
 * the gaps in the storage and network pieces and passes them all to a new Runtime. The pieces stay
 * in this object, so a later start() uses the same ones. draw() records the stage into a draw list
 * that is kept between frames and has the renderer paint it.
 */
#include "host/Foundation.h"

#include "host/net/CurlHttp.h"
#include "host/services/StandInServices.h"
#include "host/storage/AssetFolder.h"
#include "host/storage/DataFolder.h"
#include "host/storage/DiskFileSystem.h"
#include "host/storage/Json.h"
#include "host/storage/JsonStores.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"

namespace lunvasso {
namespace {

constexpr auto settingsFile = "settings.json";

Substitutes withPackage(Substitutes pieces, const std::filesystem::path& assets)
{
    if (!pieces.package)
        pieces.package =
            std::make_shared<AssetFolder>(assets.empty() ? AssetFolder::locate() : assets);
    return pieces;
}

/// A setting of the wrong type is caught here, before the game has written anything.
Value::Object readConfig(const std::filesystem::path& file, const Value::Object& builtIn)
{
    // A name that the built-in settings lack passes unchecked; for a known one the kinds of value
    // are compared, so a text in place of a number is an error.
    Value::Object config = parsePlainJson(readFile(file), file.string());
    for (const auto& [name, value] : config) {
        const Value& usual = valueOf(builtIn, name);
        if (!usual.isUndefined() && usual.content().index() != value.content().index())
            throw std::runtime_error(file.string() + ": the setting " + name +
                                     " is of another type than in " + settingsFile);
    }
    return config;
}

Settings loadSettings(const Package& package, const HostOptions& options)
{
    const auto text = package.read(settingsFile);
    if (!text)
        throw std::runtime_error(std::string("cannot read ") + settingsFile + " of the assets");
    Value::Object builtIn = parsePlainJson(*text, settingsFile);

    // A merge keeps the keys that are there already, so the strongest source comes first.
    Value::Object values = options.settings;
    // With A=1 in the options, A=2 and B=3 in the file and A, B and C=4 built in, the result is
    // A=1, B=3 and C=4. readConfig() needs the built-in values whole, so it runs before they are
    // merged away.
    if (!options.configFile.empty())
        values.merge(readConfig(options.configFile, builtIn));
    values.merge(builtIn);
    return Settings(std::move(values));
}

} // namespace

// Members are initialized in the order of their declaration, so pieces_ must stay declared ahead
// of settings_ and renderer_, which both call package().
Foundation::Foundation(const HostOptions& options, Substitutes substitutes)
    : dataDir_(options.dataDir), pieces_(withPackage(std::move(substitutes), options.assets)),
      settings_(loadSettings(package(), options)), renderer_(package())
{
}

// Defined here because the header only declares DataFolder, and deleting it needs the full type.
Foundation::~Foundation() = default;

void Foundation::holdDataFolder()
{
    if (!dataFolder_)
        dataFolder_ = std::make_unique<DataFolder>(dataDir_);
}

std::unique_ptr<Runtime> Foundation::start(const Surroundings& surroundings)
{
    // The folder is held even when the files are substituted. The order below counts too: the disk
    // files need its path, and the local stores are built on the files.
    holdDataFolder();
    if (!pieces_.files)
        pieces_.files = std::make_shared<DiskFileSystem>(dataFolder_->path());
    if (!pieces_.localStores)
        pieces_.localStores = std::make_shared<JsonStores>(*pieces_.files);
    if (!pieces_.http)
        pieces_.http = std::make_shared<CurlHttp>();

    auto started = std::make_unique<Runtime>(Machine{
        .settings = settings_,
        .package = package(),
        .clock = surroundings.clock,
        .random = pieces_.random ? *pieces_.random : surroundings.random,
        .console = surroundings.console,
        .device = surroundings.device,
        .graphics = renderer_,
        .audio = pieces_.audio ? *pieces_.audio : surroundings.audio,
        .files = *pieces_.files,
        .localStores = *pieces_.localStores,
        .http = *pieces_.http,
    });
    started->provideServices(std::make_unique<StandInServices>());
    return started;
}

void Foundation::draw(Runtime& runtime, const PixelView& target, Finish finish)
{
    const Size screen{static_cast<double>(target.width), static_cast<double>(target.height)};
    runtime.stage().record(drawList_, screen);
    renderer_.paintAhead(runtime.library().takeExpected(Stage::fitTo(screen)));
    // Beyond the stage's reach a screen of another shape shows black bars, not stray art.
    renderer_.render(drawList_, target, Stage::fitTo(screen).map(Stage::visibleArea(screen)),
                     finish);
}

} // namespace lunvasso
