/*
 * Turns a command line into an Invocation, hands it to the program's body and maps the outcome to
 * an exit code. Each option pairs a reader, which gives none for bad text, with a field that is
 * written only when the reader succeeds; an option left out keeps the default from HostOptions.
 * The readers run inside app.parse(), so a bad value surfaces there as an exception and the body
 * is not run.
 */
#include "host/CommandLine.h"

#include "host/DeviceInfo.h"
#include "host/NumberInRange.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <limits>

namespace lunvasso {
namespace {

constexpr int failureCode = 1;
constexpr int usageCode = 2;

// These bounds serve both the check in readScreen() and the text of its error, so the two agree.
constexpr int minScreenSide = 16;
constexpr int maxScreenSide = 8192;
/// The end of the year 9999.
constexpr std::int64_t maxClockMs = 253'402'300'799'999;

std::optional<std::filesystem::path> readPath(const std::string& text)
{
    // An empty path in the options stands for the default, such as standard input for the script,
    // so an empty value is refused rather than taken for it.
    if (text.empty())
        return {};
    return text;
}

std::optional<Size> readScreen(std::string_view text)
{
    const auto cross = text.find('x');
    if (cross == std::string_view::npos)
        return {};
    // The split is at the first "x", and each part must be a number to its last character:
    // "640x1120" gives 640 and 1120, while "640x1120x2" fails on "1120x2".
    const auto width = numberInRange(text.substr(0, cross), minScreenSide, maxScreenSide);
    const auto height = numberInRange(text.substr(cross + 1), minScreenSide, maxScreenSide);
    if (!width || !height)
        return {};
    return Size{static_cast<double>(*width), static_cast<double>(*height)};
}

std::optional<DeviceKind> readDevice(std::string_view text)
{
    if (text == "ios")
        return DeviceKind::Ios;
    if (text == "android")
        return DeviceKind::Android;
    if (text == "windows")
        return DeviceKind::Windows;
    return {};
}

std::optional<std::uint64_t> readSeed(std::string_view text)
{
    // The type is unsigned, so a text with a minus sign does not parse at all.
    return numberInRange<std::uint64_t>(text, 0, std::numeric_limits<std::uint64_t>::max());
}

std::optional<double> readClock(std::string_view text)
{
    // The limit is below 2^53, so the conversion to double keeps each accepted millisecond exact.
    return numberInRange<std::int64_t>(text, 0, maxClockMs);
}

struct OptionText {
    std::string name;
    std::string placeholder;
    std::string help;
    std::string expected; ///< Completes "--name: 'value' is not ...".
};

/// `read` gives none for a bad value.
template <class T, class Read>
void addOption(CLI::App& app, const OptionText& text, T& target, Read read)
{
    // CLI11 calls this during the parse, after addOption() has returned. The text and the reader
    // are therefore copied, while the target is held by reference and must live until the parse is
    // over.
    const auto store = [text, &target, read](const std::string& value) {
        const auto result = read(value);
        if (!result)
            throw CLI::ValidationError(text.name, '\'' + value + "' is not " + text.expected);
        target = *result;
    };
    app.add_option_function<std::string>(text.name, store, text.help)->type_name(text.placeholder);
}

void addHostOptions(CLI::App& app, HostOptions& options)
{
    addOption(app,
              {"--data-dir", "DIR", "Where the saves are (default: ~/.local/share/lunvasso)",
               "the name of a folder"},
              options.dataDir, readPath);
    addOption(app,
              {"--screen", "WxH", "The device's resolution, portrait (default: 640x1120)",
               "a size such as 640x1120, each side from " + std::to_string(minScreenSide) + " to " +
                   std::to_string(maxScreenSide)},
              options.screen, readScreen);
    addOption(app,
              {"--device", "KIND", "Behave as on ios, android or windows (default: this machine)",
               "ios, android or windows"},
              options.device, readDevice);
    addOption(app,
              {"--config", "FILE", "JSON whose keys override those of assets/settings.json",
               "the name of a file"},
              options.configFile, readPath);
}

constexpr auto driveCommands =
    R"(Commands, one a line; each is answered with one line of JSON:
  frames N                    Run N frames
  down X Y, move X Y, up X Y  The finger, in stage units; no frame runs
  tap X Y                     Down and up
  away SECONDS                Leave the game for so long and come back
  clock SECONDS               Set the wall clock forward or back
  back                        Press the Back key
  shot FILE.png               Save a screenshot
  sounds                      List the sounds started since last asked
  tree                        List every visible object, in drawing order
  quit                        Close the game, as the end of the input does)";

void addDriveOptions(CLI::App& app, Invocation& invocation)
{
    HostOptions& options = invocation.options;
    addOption(app, {"--seed", "N", "The seed of the random numbers (default: 1)", "a whole number"},
              options.seed, readSeed);
    addOption(app,
              {"--clock", "EPOCH_MS", "The wall clock at the start (default: a fixed time)",
               "a number of milliseconds since 1970"},
              options.startClockMs, readClock);
    app.add_flag("--draw", options.drawEveryFrame, "Render every frame, off screen");
    // A name without dashes makes this a positional argument.
    addOption(
        app, {"SCRIPT", "", "The file of commands (default: standard input)", "the name of a file"},
        invocation.script, readPath);
    app.footer(driveCommands);
}

std::string oneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

} // namespace

int runProgram(Program program, int argc, const char* const* argv, std::ostream& output,
               std::ostream& errors, const std::function<int(const Invocation&)>& body)
{
    const bool isDrive = program == Program::Drive;
    const std::string name = isDrive ? "lunvasso-drive" : "lunvasso";
    CLI::App app(isDrive ? "Plays Lunvasso without a window, by commands."
                         : "Lunvasso: gather pandas and grow their forest.",
                 name);
    // The options registered below write into this object, so it must exist before them and
    // outlast the parse.
    Invocation invocation;
    app.set_version_flag("--version", "Lunvasso " + programVersion());
    addHostOptions(app, invocation.options);
    // For the game these options stay unregistered, so "--seed 5" is a usage error there.
    if (isDrive)
        addDriveOptions(app, invocation);

    try {
        app.parse(argc, argv);
        return body(invocation);
    } catch (const CLI::Success& request) {
        // The order of the handlers matters: Success, thrown for --help and --version, is itself a
        // ParseError, and that is a std::exception. Caught later, a request for help would end
        // with code 2.
        return app.exit(request, output, errors);
    } catch (const CLI::ParseError& error) {
        errors << name << ": " << oneLine(error.what()) << " (see --help)\n";
        return usageCode;
    } catch (const std::exception& error) {
        errors << name << ": " << oneLine(error.what()) << '\n';
        return failureCode;
    }
}

} // namespace lunvasso
