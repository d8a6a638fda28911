#pragma once

#include "ads/ExtensionContext.h"

namespace lunvasso {

/// The maker's Android extension. The game does not share on Android and so never makes one. Calls
/// answer the extension's text, or the failure's message; any status event ends the application.
class TweetANE {
public:
    TweetANE();

    std::string get_api_level();
    std::string job_set(int milliseconds);
    std::string cancel_job();
    std::string get_adid();
    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const ImagePtr& picture);

private:
    ExtensionContext context_{"androidShareExtension"};
    Subscription status_;
};

} // namespace lunvasso
