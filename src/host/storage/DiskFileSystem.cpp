#include "host/storage/DiskFileSystem.h"

#include "host/storage/Descriptor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

#include <sys/stat.h>

namespace lunvasso {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const char* action, const fs::path& path, int error = errno,
                       FileError::Kind kind = FileError::Kind::Io)
{
    throw FileError(kind, std::string("cannot ") + action + ' ' + path.string() + ": " +
                              std::generic_category().message(error));
}

/// None for a missing file. A file that cannot be looked at is an error: taking it for missing
/// would let a fresh game replace a save.
std::optional<struct stat> statusOf(const fs::path& path)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0)
        return status;
    if (errno != ENOENT && errno != ENOTDIR)
        fail("look at", path);
    return {};
}

std::string readAll(const Descriptor& file, const fs::path& path)
{
    std::string bytes;
    std::array<char, 16384> chunk;
    while (const auto count = ::read(file.number(), chunk.data(), chunk.size())) {
        if (count > 0)
            bytes.append(chunk.data(), count);
        else if (errno != EINTR)
            fail("read", path);
        if (bytes.size() > DiskFileSystem::maxFileSize)
            fail("read", path, EFBIG);
    }
    return bytes;
}

void writeAll(const Descriptor& file, const fs::path& path, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto count = ::write(file.number(), bytes.data(), bytes.size());
        if (count >= 0)
            bytes.remove_prefix(count);
        else if (errno != EINTR)
            fail("write", path);
    }
}

void close(Descriptor& file, const fs::path& path)
{
    if (!file.close())
        fail("close", path, errno, FileError::Kind::Close);
}

/// Makes room for a new file: a link, or the file that other names share, goes, never what it
/// points to, and so does a folder that holds nothing.
void clearPlaceOf(const fs::path& path)
{
    if (::unlink(path.c_str()) == 0 || errno == ENOENT)
        return;
    if ((errno != EISDIR && errno != EPERM) || ::rmdir(path.c_str()) != 0)
        fail("replace", path);
}

void waitForDisk(const fs::path& path)
{
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    // EINVAL comes from a file system that has no way to do it.
    if (!file.isOpen() || (::fsync(file.number()) != 0 && errno != EINVAL))
        fail("sync", path);
}

} // namespace

std::string readFile(const fs::path& path)
{
    const Descriptor file(path, O_RDONLY);
    if (!file.isOpen())
        fail("read", path);
    return readAll(file, path);
}

void writeFile(const fs::path& path, std::string_view bytes)
{
    // Over the old bytes, so that a device or a pipe named as the output is written to, not
    // replaced.
    Descriptor file(path, O_WRONLY | O_CREAT);
    if (!file.isOpen())
        fail("write", path);
    writeAll(file, path, bytes);
    // EINVAL comes from what is not a plain file, which has no length to cut.
    if (::ftruncate(file.number(), static_cast<off_t>(bytes.size())) != 0 && errno != EINVAL)
        fail("write", path);
    close(file, path);
}

bool DiskFileSystem::exists(const std::string& name) const
{
    return statusOf(pathOf(name)).has_value();
}

std::optional<double> DiskFileSystem::modifiedMs(const std::string& name) const
{
    using namespace std::chrono;
    const auto status = statusOf(pathOf(name));
    if (!status)
        return {};
    const auto time =
        seconds(status->st_mtim.tv_sec) + floor<milliseconds>(nanoseconds(status->st_mtim.tv_nsec));
    return static_cast<double>(time.count());
}

std::uint64_t DiskFileSystem::freeSpace() const
{
    std::error_code error;
    const fs::space_info space = fs::space(root_, error);
    if (error)
        fail("measure the space in", root_, error.value());
    return space.available;
}

std::string DiskFileSystem::read(const std::string& name) const
{
    // Without blocking, so that a pipe in the place of a file cannot hold the game up.
    const fs::path path = pathOf(name);
    const Descriptor file(path, O_RDONLY | O_NONBLOCK);
    struct stat status {};
    if (!file.isOpen() || ::fstat(file.number(), &status) != 0)
        fail("read", path);
    if (!S_ISREG(status.st_mode))
        fail("read", path, EINVAL, FileError::Kind::NotAFile);
    return readAll(file, path);
}

void DiskFileSystem::write(const std::string& name, std::string_view bytes)
{
    const fs::path path = pathOf(name);
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error)
        fail("create the folder of", path, error.value());
    clearPlaceOf(path);
    Descriptor file(path, O_WRONLY | O_CREAT | O_EXCL);
    if (!file.isOpen())
        fail("write", path);
    writeAll(file, path, bytes);
    close(file, path);
}

void DiskFileSystem::rename(const std::string& from, const std::string& to)
{
    const fs::path source = pathOf(from);
    const fs::path target = pathOf(to);
    if (::rename(source.c_str(), target.c_str()) != 0)
        fail("replace", target);
}

void DiskFileSystem::exchange(const std::string& from, const std::string& to)
{
    const fs::path source = pathOf(from);
    const fs::path target = pathOf(to);
    // A folder would come to lie where the next draft goes, and stop every write after this one.
    if (struct stat status{}; ::lstat(target.c_str(), &status) == 0 && S_ISDIR(status.st_mode))
        fail("replace", target, EISDIR);
    // Swapping leaves the old content under the draft's name, a save older, and does not make the
    // kernel write the new file out at once, as a rename over a file would. ENOENT: nothing to swap
    // with yet; EINVAL: a file system that cannot.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
        return;
    if (errno != ENOENT && errno != EINVAL && errno != ENOSYS)
        fail("replace", target);
    rename(from, to);
}

void DiskFileSystem::sync(const std::string& name)
{
    const fs::path path = pathOf(name);
    waitForDisk(path);
    waitForDisk(path.parent_path());
}

void DiskFileSystem::remove(const std::string& name)
{
    const fs::path path = pathOf(name);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        fail("delete", path);
}

fs::path DiskFileSystem::pathOf(const std::string& name) const
{
    const fs::path relative = name;
    if (name.empty() || name.find('\0') != std::string::npos || relative.is_absolute() ||
        std::find(relative.begin(), relative.end(), "..") != relative.end())
        throw FileError(FileError::Kind::Io, "not a name within the data folder: " + name);
    return root_ / relative;
}

} // namespace lunvasso
