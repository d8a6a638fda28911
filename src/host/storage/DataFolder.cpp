/*
 * Picks the folder for the saves, creates it and takes an exclusive lock on it, all while the
 * object is constructed. A path from the caller wins over the environment, where XDG_DATA_HOME
 * comes before HOME. Each failure ends in an exception, so an object that exists has an open
 * folder.
 */
#include "host/storage/DataFolder.h"

#include <cerrno>
#include <cstdlib>

#include <sys/file.h>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

fs::path pathInEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    // getenv() gives null for an unset variable, which a path cannot be built from; unset and
    // empty thus look the same to the callers.
    return value ? value : "";
}

fs::path usersFolder()
{
    if (const fs::path data = pathInEnvironment("XDG_DATA_HOME"); data.is_absolute())
        return data / "lunvasso";
    if (const fs::path home = pathInEnvironment("HOME"); !home.empty())
        return home / ".local/share/lunvasso";
    throw std::runtime_error("there is no home folder for the saves: name one with --data-dir");
}

[[noreturn]] void reportUnusable(const fs::path& folder, int error)
{
    throw std::runtime_error("cannot use the data folder " + folder.string() + ": " +
                             std::generic_category().message(error));
}

fs::path created(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        reportUnusable(folder, error.value());
    return folder;
}

} // namespace

// path_ must stay declared before lock_: its initializer creates the folder that lock_ then opens.
DataFolder::DataFolder(const fs::path& path)
    : path_(created(path.empty() ? usersFolder() : path)), lock_(path_, O_RDONLY | O_DIRECTORY)
{
    if (!lock_.isOpen())
        reportUnusable(path_, errno);
    // Any other failure is that of a file system without locks, where the game is still playable.
    if (::flock(lock_.number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error("the data folder " + path_.string() +
                                 " is in use by a game that is already running");
}

} // namespace lunvasso
