#pragma once

#include <optional>

namespace lunvasso {

/// A whole number that lasts across runs under one key of a local store. A store that cannot be
/// opened reads as empty and keeps nothing.
struct StoredNumber {
    const char* store;
    const char* key;

    /// None when it was never written.
    std::optional<int> read() const;
    /// Writes and flushes.
    void write(int number) const;
};

} // namespace lunvasso
