/*
 * Forwards sharing and the advertising id to the iOS extension, with support checks for callers.
 */
#include "ads/TweetANEiOS.h"

#include "shell/util/Platform.h"

namespace lunvasso {

bool TweetANEiOS::isSupported()
{
    // The platform is tested first, so other devices do not call the extension.
    return isIos() && context_.flag("isSupported");
}

std::string TweetANEiOS::tweet_text(const std::string& text)
{
    return context_.answer("tweetWithText", {text});
}

std::string TweetANEiOS::tweet_img(const std::string& text, const ImagePtr& picture)
{
    return context_.answer("tweetWithTextImage", {text, ExtensionContext::png(picture)});
}

std::string TweetANEiOS::tweet_url(const std::string& text, const std::string& address)
{
    return context_.answer("tweetWithTextURL", {text, address});
}

bool TweetANEiOS::isSupportedIDFA()
{
    return isIos() && context_.flag("isSupportedIDFA");
}

std::string TweetANEiOS::get_adid()
{
    // Uses text, not answer, so a failure gives an empty id instead of an error message.
    return isSupportedIDFA() ? context_.text("getUUID") : std::string();
}

} // namespace lunvasso
