#pragma once

#include <string_view>

namespace lunvasso {

/// The development console: free text that carries no behaviour.
class Console {
public:
    virtual ~Console() = default;

    virtual void log(std::string_view line) = 0;
};

} // namespace lunvasso
