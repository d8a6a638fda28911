/*
 * Runs the game on a headless host under commands read from a script file or, when no script is
 * named, from standard input. Answers go to standard output and the console's lines to standard
 * error, so a reader of the answers meets only JSON.
 */
#include "Driver.h"
#include "host/CommandLine.h"
#include "host/headless/HeadlessHost.h"
#include "shell/Launch.h"

#include <fstream>
#include <iostream>

using namespace lunvasso;

namespace {

int play(const HostOptions& options, std::istream& commands)
{
    HeadlessHost host(options);
    // Subscribed before the launch, so that lines written during it are passed on too.
    const Subscription diagnostics =
        host.console().subscribe([](std::string_view line) { std::cerr << line << '\n'; });
    launchGame();
    return drive(host, commands, std::cout);
}

int playScript(const Invocation& invocation)
{
    if (invocation.script.empty())
        return play(invocation.options, std::cin);

    std::ifstream script(invocation.script);
    // On some systems a directory opens as a stream without error and only reading it fails, hence
    // the second test.
    if (!script || std::filesystem::is_directory(invocation.script))
        throw std::runtime_error("cannot read the script " + invocation.script.string());
    return play(invocation.options, script);
}

} // namespace

int main(int argc, char** argv)
{
    return runProgram(Program::Drive, argc, argv, std::cout, std::cerr, playScript);
}
