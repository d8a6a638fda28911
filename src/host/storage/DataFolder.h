#pragma once

#include "host/storage/Descriptor.h"

namespace lunvasso {

/// The folder of the saves, held against other running games for as long as this object lives. The
/// lock is on the folder itself: it leaves no file behind, and ends with a process that is killed.
class DataFolder {
public:
    /// Creates the folder if need be; an empty path means the user's. Throws an error of one line
    /// when the folder cannot be used or is held already.
    explicit DataFolder(const std::filesystem::path& path);

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
    Descriptor lock_;
};

} // namespace lunvasso
