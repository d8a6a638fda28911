#include "host/net/WebAddress.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace lunvasso {
namespace {

std::string lowerCasePart(CURLU* url, CURLUPart which)
{
    // libcurl allocates this text, so it is copied and then released with curl_free.
    char* text = nullptr;
    if (curl_url_get(url, which, &text, 0) != CURLUE_OK)
        return {};
    std::string part = text;
    curl_free(text);
    std::transform(part.begin(), part.end(), part.begin(),
                   [](unsigned char letter) { return std::tolower(letter); });
    return part;
}

} // namespace

std::optional<std::string> webHostOf(const std::string& address)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
    // c_str() would end at an embedded zero byte and only the front would be parsed, so such text
    // is refused.
    if (address.find('\0') != std::string::npos ||
        curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_ALLOW_SPACE) != CURLUE_OK)
        return {};
    if (const auto scheme = lowerCasePart(url.get(), CURLUPART_SCHEME);
        scheme != "http" && scheme != "https")
        return {};

    std::string host = lowerCasePart(url.get(), CURLUPART_HOST);
    if (host.ends_with('.'))
        host.pop_back();
    return host;
}

} // namespace lunvasso
