#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lunvasso {

struct FileError : std::runtime_error {
    /// NotAFile: something other than a plain file, such as a folder or a pipe, has the name.
    enum class Kind { Io, Close, NotAFile };

    FileError(Kind failure, const std::string& what) : std::runtime_error(what), kind(failure) {}

    Kind kind;
};

/// The application's private storage. Names are relative to it. An operation that fails throws
/// FileError.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual bool exists(const std::string& name) const = 0;
    /// Milliseconds since the epoch; none for a missing file.
    virtual std::optional<double> modifiedMs(const std::string& name) const = 0;
    virtual std::uint64_t freeSpace() const = 0;
    /// All bytes of a plain file. Anything else, such as a folder or a pipe, is an error, and
    /// reading never waits for a writer.
    virtual std::string read(const std::string& name) const = 0;
    /// Puts a new file with the bytes under the name, creating its folder, in place of any file or
    /// link that was there: what another name shares with the old file stays as it was. A kill can
    /// leave part of the bytes.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Puts `from` in the place of `to` in one step, like rename, but may leave what `to` held
    /// under the name `from`.
    virtual void exchange(const std::string& from, const std::string& to) { rename(from, to); }
    /// Returns when the file and its name are on the disk.
    virtual void sync(const std::string& name) = 0;
    /// A missing file is no error.
    virtual void remove(const std::string& name) = 0;
};

/// Where replaceFile writes before the bytes take the file's place.
std::string draftOf(const std::string& name);
/// Writes the bytes beside the file and puts them in its place, so that a kill or a full disk
/// leaves either the old content or the new, whole. It does not wait for the disk: FileSystem::sync
/// does. The older content may stay beside the file, as the draft that the next replacement
/// replaces.
void replaceFile(FileSystem& files, const std::string& name, std::string_view bytes);
/// Removes a file that replaceFile wrote, and its draft. A missing file is no error.
void removeReplacedFile(FileSystem& files, const std::string& name);

} // namespace lunvasso
