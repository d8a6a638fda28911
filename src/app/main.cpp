/*
 * Starts the game on a desktop host and returns runProgram's result as the exit code.
 */
#include "host/CommandLine.h"
#include "host/desktop/DesktopHost.h"
#include "shell/Launch.h"

#include <iostream>

using namespace lunvasso;

int main(int argc, char** argv)
{
    return runProgram(Program::Game, argc, argv, std::cout, std::cerr,
                      [](const Invocation& invocation) {
                          // Built before the launch and kept until run returns.
                          DesktopHost host(invocation.options);
                          launchGame();
                          return host.run();
                      });
}
