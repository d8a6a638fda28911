/*
 * Runs a program through fork and exec, with its standard input on a socket and its output and
 * errors in files of a temporary folder. signal(), finish() and nextLine() all ask hasEnded(),
 * which reaps the child without blocking and keeps its exit code. nextLine() only advances
 * outputTaken_, so output() still returns the whole text.
 */
#include "support/ChildProcess.h"

#include "host/storage/Descriptor.h"
#include "host/storage/DiskFileSystem.h"
#include "support/Eventually.h"

#include <algorithm>
#include <cerrno>
#include <csignal>

#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>

namespace lunvasso {
namespace {

constexpr int notStartedCode = 127;

std::vector<std::string> changedEnvironment(const std::vector<std::string>& changes)
{
    const auto nameOf = [](std::string_view entry) { return entry.substr(0, entry.find('=')); };
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry)
        entries.emplace_back(*entry);
    for (const std::string& change : changes) {
        std::erase_if(entries, [&](const auto& entry) { return nameOf(entry) == nameOf(change); });
        // The old entry is gone by now, so a bare "A" just removes the variable, while "A="
        // differs from its name and sets it to empty.
        if (change != nameOf(change))
            entries.push_back(change);
    }
    return entries;
}

std::vector<char*> nullTerminated(std::vector<std::string>& texts)
{
    // The extra last element stays null and ends the list for exec. The pointers refer into
    // `texts`, which must outlive them unchanged.
    std::vector<char*> pointers(texts.size() + 1);
    std::transform(texts.begin(), texts.end(), pointers.begin(),
                   [](std::string& text) { return text.data(); });
    return pointers;
}

} // namespace

std::string gameProgram()
{
    return LUNVASSO_PROGRAMS "/lunvasso";
}

std::string driveProgram()
{
    return LUNVASSO_PROGRAMS "/lunvasso-drive";
}

ChildProcess::ChildProcess(std::vector<std::string> command,
                           const std::vector<std::string>& environment)
{
    std::vector<std::string> variables = changedEnvironment(environment);
    const std::vector<char*> argv = nullTerminated(command);
    const std::vector<char*> envp = nullTerminated(variables);

    // Files never fill up as pipes do, and a socket can be written to without risking SIGPIPE.
    const Descriptor output(folder_ / "output", O_WRONLY | O_CREAT);
    const Descriptor errors(folder_ / "errors", O_WRONLY | O_CREAT);
    int input[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, input) != 0 || (id_ = fork()) < 0)
        throw std::system_error(errno, std::generic_category(), command.front());

    if (id_ == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(input[0], STDIN_FILENO);
        dup2(output.number(), STDOUT_FILENO);
        dup2(errors.number(), STDERR_FILENO);
        execvpe(argv.front(), argv.data(), envp.data());
        // Reached only if exec fails, which the parent then sees as exit code 127. _exit() skips
        // the exit handlers and stdio buffers copied from the parent.
        _exit(notStartedCode);
    }
    close(input[0]);
    input_ = input[1];
}

ChildProcess::~ChildProcess()
{
    signal(SIGTERM);
    if (!finish()) {
        signal(SIGKILL);
        waitpid(id_, nullptr, 0);
    }
    close(input_);
}

void ChildProcess::send(std::string_view text)
{
    ::send(input_, text.data(), text.size(), MSG_NOSIGNAL);
}

void ChildProcess::signal(int number)
{
    // Once reaped, the process id may be given to another process, so it must not be signalled.
    if (!hasEnded())
        kill(id_, number);
}

std::optional<int> ChildProcess::finish()
{
    shutdown(input_, SHUT_WR);
    return eventually([this] { return hasEnded(); }) ? exitCode_ : std::nullopt;
}

std::string ChildProcess::output() const
{
    return readFile(folder_ / "output");
}

std::string ChildProcess::errors() const
{
    return readFile(folder_ / "errors");
}

std::optional<std::string> ChildProcess::nextLine()
{
    std::string rest;
    const auto lineOrEnd = [&] {
        // Asked before the output is read: a child that ends between the two steps has its last
        // line read on the next round instead of lost.
        const bool ended = hasEnded();
        rest = output().substr(outputTaken_);
        return ended || rest.find('\n') != std::string::npos;
    };
    const auto end = eventually(lineOrEnd) ? rest.find('\n') : std::string::npos;
    if (end == std::string::npos)
        return std::nullopt;
    outputTaken_ += end + 1;
    return rest.substr(0, end);
}

bool ChildProcess::hasEnded()
{
    // The child can be reaped only once, so a stored code stops further waiting. Death by SIGKILL,
    // signal 9, gives 137.
    if (int status = 0; !exitCode_ && waitpid(id_, &status, WNOHANG) == id_)
        exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return exitCode_.has_value();
}

} // namespace lunvasso
