/*
 * Builds the query text for the maker's server and takes its answers apart. Pairs are split at the
 * raw "&" and "=" first and unescaped afterwards, so an escaped "%26" or "%3D" stays part of its
 * value.
 */
#include "ads/requests/Query.h"

#include "runtime/Runtime.h"
#include "runtime/Value.h"
#include "runtime/machine/Device.h"
#include "shell/MyUtil.h"

#include <charconv>

namespace lunvasso {
namespace {

std::optional<char> escapedByte(std::string_view text)
{
    constexpr std::size_t length = 3; // "%4A"
    if (text.size() < length || text.front() != '%')
        return std::nullopt;
    unsigned code = 0;
    const char* end = text.data() + length;
    // Both digits must be read: "%4A" gives 'J', but in "%4x" the reading stops early and the
    // percent sign is kept as plain text.
    if (std::from_chars(text.data() + 1, end, code, 16).ptr != end)
        return std::nullopt;
    return static_cast<char>(code);
}

std::string unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (const auto byte = escapedByte(text.substr(at))) {
            plain += *byte;
            // With the loop's own step this passes all three characters of the escape.
            at += 2;
        } else {
            plain += text[at] == '+' ? ' ' : text[at];
        }
    }
    return plain;
}

} // namespace

std::string queryPart(std::string_view key, std::string_view value)
{
    return '&' + std::string(key) + '=' + MyUtil::escapeMultiByte(value);
}

std::string queryPart(std::string_view key, int value)
{
    return queryPart(key, std::to_string(value));
}

std::string xram()
{
    return "xram=" + std::to_string(MyUtil::xGetRandom(1, 1000));
}

std::string ram()
{
    return "ram=" + std::to_string(MyUtil::xGetRandom(1, 99999));
}

int runtimeVersionNumber()
{
    const std::string& version = machine().device.info().runtimeVersion;
    // Without a slash, npos + 1 wraps to 0 and the whole text is read.
    return Value(version.substr(version.rfind('/') + 1)).toInt();
}

std::optional<UrlVariables> decodeUrlVariables(std::string_view text)
{
    UrlVariables variables;
    while (!text.empty()) {
        const std::string_view pair = text.substr(0, text.find('&'));
        const auto equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        // The first "=" divides the pair, so "a=1=2" gives a the value "1=2". A repeated name
        // keeps its last value.
        variables[unescape(pair.substr(0, equals))] = unescape(pair.substr(equals + 1));
        text.remove_prefix(std::min(pair.size() + 1, text.size()));
    }
    return variables;
}

} // namespace lunvasso
