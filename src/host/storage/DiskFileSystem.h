#pragma once

#include "runtime/machine/FileSystem.h"

#include <filesystem>

namespace lunvasso {

/// The application's private storage as a folder on disk. No name leads out of that folder, and
/// nothing that it writes changes a file outside it through a link.
class DiskFileSystem : public FileSystem {
public:
    /// A save is a few kilobytes; a file beyond this size is refused instead of filling the memory.
    static constexpr std::size_t maxFileSize = std::size_t{16} << 20;

    explicit DiskFileSystem(std::filesystem::path root) : root_(std::move(root)) {}

    bool exists(const std::string& name) const override;
    std::optional<double> modifiedMs(const std::string& name) const override;
    std::uint64_t freeSpace() const override;
    std::string read(const std::string& name) const override;
    void write(const std::string& name, std::string_view bytes) override;
    void rename(const std::string& from, const std::string& to) override;
    void exchange(const std::string& from, const std::string& to) override;
    void sync(const std::string& name) override;
    void remove(const std::string& name) override;

private:
    std::filesystem::path pathOf(const std::string& name) const;

    std::filesystem::path root_;
};

/// All bytes of a file of at most DiskFileSystem::maxFileSize. Throws FileError.
std::string readFile(const std::filesystem::path& path);
/// Creates a file in a folder that exists, or writes into the file that is there, device or pipe
/// alike, to the new length. Throws FileError.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

} // namespace lunvasso
