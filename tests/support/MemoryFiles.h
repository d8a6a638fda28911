#pragma once

#include "runtime/machine/FileSystem.h"

#include <limits>
#include <map>

namespace lunvasso {

/// Storage that never touches the disk, for a test that plays very many frames: the game saves on
/// each of them. Put it in `substitutes.files`.
class MemoryFiles : public FileSystem {
public:
    bool exists(const std::string& name) const override { return files_.contains(name); }
    std::optional<double> modifiedMs(const std::string& name) const override
    {
        return exists(name) ? std::optional(files_.at(name).written) : std::nullopt;
    }
    std::uint64_t freeSpace() const override { return std::numeric_limits<std::uint32_t>::max(); }
    std::string read(const std::string& name) const override { return find(name).bytes; }
    void write(const std::string& name, std::string_view bytes) override
    {
        files_[name] = {std::string(bytes), ++writes_};
    }
    void rename(const std::string& from, const std::string& to) override
    {
        files_[to] = find(from);
        files_.erase(from);
    }
    void sync(const std::string& /*name*/) override {}
    void remove(const std::string& name) override { files_.erase(name); }

private:
    struct File {
        std::string bytes;
        double written = 0; ///< Only its order means anything.
    };

    const File& find(const std::string& name) const
    {
        if (!exists(name))
            throw FileError(FileError::Kind::Io, "there is no file " + name);
        return files_.at(name);
    }

    std::map<std::string, File> files_;
    double writes_ = 0;
};

} // namespace lunvasso
