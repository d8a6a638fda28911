#include "runtime/machine/FileSystem.h"

namespace lunvasso {

// Always the same name, so that what a failure or a swap leaves behind is found by the next write.
std::string draftOf(const std::string& name)
{
    return name + ".tmp";
}

void replaceFile(FileSystem& files, const std::string& name, std::string_view bytes)
{
    const std::string draft = draftOf(name);
    files.write(draft, bytes);
    files.exchange(draft, name);
}

void removeReplacedFile(FileSystem& files, const std::string& name)
{
    // The draft first: if it stays, the file is still there to say so.
    files.remove(draftOf(name));
    files.remove(name);
}

} // namespace lunvasso
