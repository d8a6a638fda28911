#pragma once

#include <memory>
#include <string>

namespace lunvasso {

class AdService;
class Analytics;
class Attribution;
class Extension;
class GameAnalytics;
class WebView;

/// The outside services that a platform offers. A host makes them once the runtime exists, because
/// some of them draw on the stage and use its timers.
class Services {
public:
    virtual ~Services() = default;

    virtual AdService& ads() = 0;
    virtual Analytics& analytics() = 0;
    virtual Attribution& attribution() = 0;
    virtual GameAnalytics& gameAnalytics() = 0;
    /// Null when the device has no extension of that id.
    virtual std::shared_ptr<Extension> openExtension(const std::string& id) = 0;
    virtual std::unique_ptr<WebView> makeWebView() = 0;
};

} // namespace lunvasso
