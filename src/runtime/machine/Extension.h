#pragma once

#include "runtime/Signal.h"
#include "runtime/Value.h"

#include <stdexcept>

namespace lunvasso {

struct ExtensionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Code on the device's side, called by name.
class Extension {
public:
    virtual ~Extension() = default;

    /// Arguments are texts, numbers, and bytes held in a text; the answer is a flag or a text.
    /// Throws ExtensionError when the call fails.
    virtual Value call(const std::string& function, const std::vector<Value>& arguments) = 0;

    /// A code and a level text.
    Signal<const std::string&, const std::string&> status;
};

} // namespace lunvasso
