#pragma once

#include <optional>
#include <string>

namespace lunvasso {

/// The host of an http or https address, in lower case and without a closing dot; none for any
/// other text.
std::optional<std::string> webHostOf(const std::string& address);

inline bool isWebAddress(const std::string& address)
{
    return webHostOf(address).has_value();
}

} // namespace lunvasso
