#pragma once

#include "runtime/machine/Services.h"

namespace lunvasso {

/// The platform's services as both hosts provide them: all local, and all working. Ads are
/// demonstration cards, the remote configuration and the channel come from the settings, and events
/// go to the development console and no further.
class StandInServices : public Services {
public:
    StandInServices();
    ~StandInServices() override;

    AdService& ads() override;
    Analytics& analytics() override;
    Attribution& attribution() override;
    GameAnalytics& gameAnalytics() override;
    std::shared_ptr<Extension> openExtension(const std::string& id) override;
    std::unique_ptr<WebView> makeWebView() override;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace lunvasso
