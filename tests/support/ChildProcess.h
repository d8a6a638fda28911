#pragma once

#include "host/storage/TemporaryFolder.h"

#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace lunvasso {

/// The programs of this build.
std::string gameProgram();
std::string driveProgram();

/// Another program, run without a shell. It is ended with this object, or with the test's process.
class ChildProcess {
public:
    /// `environment` holds changes such as "DISPLAY=:1"; a bare name takes the variable away.
    explicit ChildProcess(std::vector<std::string> command,
                          const std::vector<std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t id() const { return id_; }

    /// To its standard input.
    void send(std::string_view text);
    void signal(int number);
    /// Closes its standard input and waits for its exit code, which after a fatal signal is 128
    /// plus the signal's number. None if it goes on running.
    std::optional<int> finish();

    /// What it has written so far.
    std::string output() const;
    std::string errors() const;
    /// Waits for the next whole line of its output; none if there comes no other.
    std::optional<std::string> nextLine();

private:
    bool hasEnded();

    TemporaryFolder folder_;
    pid_t id_ = 0;
    int input_ = -1;
    std::optional<int> exitCode_;
    std::size_t outputTaken_ = 0;
};

} // namespace lunvasso
