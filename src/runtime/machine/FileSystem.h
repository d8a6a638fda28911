#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace lunvasso {

struct FileError : std::runtime_error {
    enum class Kind { Io, Close };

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
    virtual std::string read(const std::string& name) const = 0;
    /// Creates or truncates the file, and creates its folder. A kill can leave part of the bytes.
    virtual void write(const std::string& name, std::string_view bytes) = 0;
    /// Replaces `to` in one step.
    virtual void rename(const std::string& from, const std::string& to) = 0;
    /// Returns when the file and its name are on the disk.
    virtual void sync(const std::string& name) = 0;
    /// A missing file is no error.
    virtual void remove(const std::string& name) = 0;
};

/// Writes the bytes beside the file and renames them over it, so that a kill or a full disk leaves
/// either the old content or the new, whole. It does not wait for the disk: FileSystem::sync does.
void replaceFile(FileSystem& files, const std::string& name, std::string_view bytes);

} // namespace lunvasso
