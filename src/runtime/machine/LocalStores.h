#pragma once

#include "runtime/Value.h"

namespace lunvasso {

/// A small named object that is kept across runs and written only when flushed.
class LocalStore {
public:
    virtual ~LocalStore() = default;

    /// True when the data was written.
    virtual bool flush() = 0;
    /// Empties the data and deletes what was stored.
    virtual void clear() = 0;
    /// In bytes; 0 when nothing readable is stored.
    virtual std::size_t storedSize() const = 0;

    Value::Object data;
};

class LocalStores {
public:
    virtual ~LocalStores() = default;

    /// The same store for the same name all through a run; a missing or damaged one starts empty.
    /// Throws FileError when what is stored cannot be opened.
    virtual LocalStore& open(const std::string& name) = 0;
};

} // namespace lunvasso
