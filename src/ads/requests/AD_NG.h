#pragma once

#include "ads/requests/ResendingRequest.h"

namespace lunvasso {

/// Fetches the maker's list of address fragments that load inside a web ad frame instead of
/// counting as a click on the ad.
class AD_NG {
public:
    /// Asks at once.
    explicit AD_NG(const std::string& host);

    /// Asks again. An empty answer leaves the list as it is.
    void check_start() { request_.check_start(); }
    /// Empty until an answer has come. Entries are as received, blank ones included.
    const std::vector<std::string>& get_ng_list() const { return ngArray; }

    const std::string url;

private:
    void readList(std::string_view text);

    std::vector<std::string> ngArray;
    ResendingRequest request_;
};

} // namespace lunvasso
