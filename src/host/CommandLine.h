#pragma once

#include "host/HostOptions.h"

#include <functional>
#include <iosfwd>

namespace lunvasso {

enum class Program { Game, Drive };

/// What a command line asks for.
struct Invocation {
    HostOptions options;
    std::filesystem::path script; ///< The drive tool's; empty for standard input.
};

/// The whole of a program's main(): reads the command line, runs `body` on it and returns the exit
/// code. A bad option gives 2 and an exception from `body` gives 1, each with one line on `errors`.
int runProgram(Program program, int argc, const char* const* argv, std::ostream& output,
               std::ostream& errors, const std::function<int(const Invocation&)>& body);

} // namespace lunvasso
