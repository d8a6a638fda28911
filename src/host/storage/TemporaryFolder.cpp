/*
 * Creates a uniquely named folder under the system's temporary directory and removes it with its
 * contents on destruction.
 */
#include "host/storage/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>

namespace lunvasso {

TemporaryFolder::TemporaryFolder()
{
    // mkdtemp() writes the chosen name over the six X characters, so the string must be modifiable
    // and holds the real path afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "lunvasso-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), pattern);
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace lunvasso
