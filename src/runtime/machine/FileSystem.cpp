#include "runtime/machine/FileSystem.h"

namespace lunvasso {

void replaceFile(FileSystem& files, const std::string& name, std::string_view bytes)
{
    // Always the same name, so that what a failure leaves behind is reused by the next write.
    const std::string draft = name + ".tmp";
    files.write(draft, bytes);
    files.rename(draft, name);
}

} // namespace lunvasso
