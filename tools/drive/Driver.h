#pragma once

#include <iosfwd>

namespace lunvasso {

class HeadlessHost;

/// Carries out one command a line on the host and answers each at once with one line of JSON, until
/// the application exits; the end of the commands makes it. Blank lines and those that begin with
/// '#' get no answer. Returns the application's exit code.
int drive(HeadlessHost& host, std::istream& commands, std::ostream& answers);

} // namespace lunvasso
