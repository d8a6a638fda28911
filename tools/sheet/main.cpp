/*
 * Command-line tool that draws classes of the art library into one PNG. The options are parsed
 * straight into a Request, whose Posing steers the recording of cells, which are then laid out and
 * encoded. Errors end up as one line on standard error and an exit code that tells bad usage from
 * a failure in the work itself.
 */
#include "Poser.h"

#include "host/headless/HeadlessHost.h"
#include "host/storage/DiskFileSystem.h"
#include "host/storage/TemporaryFolder.h"

#include <CLI/CLI.hpp>

#include <iostream>

using namespace lunvasso;

namespace {

constexpr int failureCode = 1;
constexpr int usageCode = 2;

struct Request {
    std::string output;
    std::vector<std::string> classes;
    double scale = 1;
    Posing posing;
};

// The options write into the request by reference, so it must live until parsing is over. An
// option that is not given leaves the field's default.
void declareOptions(CLI::App& app, Request& request)
{
    Posing& posing = request.posing;
    app.add_option("OUT.png", request.output, "The picture to write")->required();
    app.add_option("CLASS", request.classes, "Classes of the art library; 'PandaB*' is a family")
        ->required();
    app.add_flag("--frames", posing.allFrames, "Show every frame, or with --play a film strip");
    app.add_option("--scale", request.scale, "Pixels to the unit")->check(CLI::Range(0.01, 32.0));
    app.add_option("--frame", posing.startFrame, "Start on this frame or label");
    app.add_option("--play", posing.playedFrames, "Let this many frames run on the stage")
        ->check(CLI::NonNegativeNumber);
    // Zero must be refused here: the loops over frames advance by this number and would never end.
    app.add_option("--every", posing.every, "With --frames, show one frame in so many")
        ->check(CLI::PositiveNumber);
    // One value for each --at, as a list option would otherwise swallow the class names that
    // follow it.
    app.add_option("--at", posing.holds, "Hold a nested clip (. is the class itself); repeatable")
        ->type_name("PATH=FRAME")
        ->allow_extra_args(false);
    app.add_option("--step", posing.steppedPath, "With --frames, show this nested clip's frames")
        ->type_name("PATH");
    app.add_flag("--stage", posing.asScreen,
                 "Draw the classes over one another as one screen; the last one is posed");
}

void drawSheet(const Request& request)
{
    // Declared before the host that keeps its data there, so it is destroyed after it.
    const TemporaryFolder dataFolder;
    HeadlessHost host({.dataDir = dataFolder.path()});
    const auto cells = Poser(host, request.posing).cellsOf(request.classes);
    writeFile(request.output, machine().graphics.encodePng(*layOutSheet(cells, request.scale)));
}

int fail(const std::exception& error, int code)
{
    std::cerr << "lunvasso-sheet: " << error.what() << '\n';
    return code;
}

} // namespace

int main(int argc, char** argv)
try {
    CLI::App app("Draws classes of the art library side by side.", "lunvasso-sheet");
    Request request;
    declareOptions(app, request);
    try {
        // A request for help also arrives as an exception, and its type derives from ParseError.
        // Caught here, it prints the help and returns success; left to the outer handlers, it
        // would count as wrong usage.
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    drawSheet(request);
    // ParseError has to come before its base std::exception, or wrong usage would return the
    // general failure code.
    return 0;
} catch (const CLI::ParseError& error) {
    return fail(error, usageCode);
} catch (const std::exception& error) {
    return fail(error, failureCode);
}
