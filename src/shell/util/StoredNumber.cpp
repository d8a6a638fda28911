/*
 * Asks for the named store again on each call, so nothing is held between calls. A FileError on
 * opening becomes a null pointer, which read answers with no value and write by doing nothing.
 */
#include "shell/util/StoredNumber.h"

#include "runtime/Runtime.h"
#include "runtime/machine/FileSystem.h"
#include "runtime/machine/LocalStores.h"

namespace lunvasso {
namespace {

LocalStore* openStore(const char* name)
{
    try {
        return &machine().localStores.open(name);
    } catch (const FileError&) {
        return nullptr;
    }
}

} // namespace

std::optional<int> StoredNumber::read() const
{
    const LocalStore* opened = openStore(store);
    if (!opened || !opened->data.contains(key))
        return std::nullopt;
    return valueOf(opened->data, key).toInt();
}

void StoredNumber::write(int number) const
{
    if (LocalStore* opened = openStore(store)) {
        opened->data[key] = number;
        opened->flush();
    }
}

} // namespace lunvasso
