/*
 * Fetches the list and splits it at each CRLF. The reader accepts whatever completes, so even an
 * empty answer ends the resending.
 */
#include "ads/requests/AD_NG.h"

#include "shell/MyUtil.h"

namespace lunvasso {

AD_NG::AD_NG(const std::string& host)
    : url(MyUtil::makerAddress(host, "/api_v1/ad_ng_list.php")),
      request_(url + '?', [this](const std::string& answer) {
          readList(answer);
          return true;
      })
{
}

void AD_NG::readList(std::string_view text)
{
    constexpr std::string_view lineEnd = "\r\n";
    if (!text.empty())
        ngArray.clear();
    while (!text.empty()) {
        const std::string& entry = ngArray.emplace_back(text.substr(0, text.find(lineEnd)));
        // The last entry has no line end, so the length is capped at what is left.
        text.remove_prefix(std::min(entry.size() + lineEnd.size(), text.size()));
    }
}

} // namespace lunvasso
