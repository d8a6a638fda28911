#pragma once

#include <iosfwd>

namespace lunvasso {

class HeadlessHost;

/// Carries out one command a line on the host and answers each at once with one line of JSON, until
/// the application exits; the end of the commands makes it. Blank lines and those that begin with
/// '#' get no answer. Once the game itself has failed, as a frame may, nothing more runs: every
/// later command gets that error, and the exiting event is not sent. Returns the application's exit
/// code.
int drive(HeadlessHost& host, std::istream& commands, std::ostream& answers);

} // namespace lunvasso
