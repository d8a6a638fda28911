#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace lunvasso {

// The pieces of the queries that go to the maker's server, and of its answers.

/// "&key=value".
std::string queryPart(std::string_view key, std::string_view value);
std::string queryPart(std::string_view key, int value);

// Random numbers that keep caches from answering.

/// "xram=" and 1 to 1000.
std::string xram();
/// "ram=" and 1 to 99999.
std::string ram();

/// The whole number at the end of the runtime's version text; 0 when there is none.
int runtimeVersionNumber();

using UrlVariables = std::map<std::string, std::string, std::less<>>;

/// Reads name=value pairs joined by "&"; none when a pair has no "=".
std::optional<UrlVariables> decodeUrlVariables(std::string_view text);

} // namespace lunvasso
