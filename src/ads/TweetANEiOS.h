#pragma once

#include "ads/ExtensionContext.h"

namespace lunvasso {

/// The maker's iOS extension, which shares and reads the advertising id. The share calls answer the
/// extension's text, or the failure's message.
class TweetANEiOS {
public:
    bool isSupported();
    std::string tweet_text(const std::string& text);
    std::string tweet_img(const std::string& text, const ImagePtr& picture);
    std::string tweet_url(const std::string& text, const std::string& address);
    bool isSupportedIDFA();
    std::string get_adid();

private:
    ExtensionContext context_{"iosShareExtension"};
};

} // namespace lunvasso
