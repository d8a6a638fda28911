/*
 * Builds the share text and picks the way out: the iOS extension if it reports support, else the
 * maker's web page.
 */
#include "ads/MyTweet.h"

#include "shell/MyUtil.h"
#include "shell/util/Platform.h"

namespace lunvasso {

MyTweet::MyTweet(std::string host, std::string title, std::string appKey)
    : domain(std::move(host)), appName(std::move(title)), appPrefix(std::move(appKey))
{
}

std::string MyTweet::get_ad_id()
{
    // Windows gets a fixed text, not a real id.
    return isWindows() ? "windows dummy ad_id" : tweetANEiOS.get_adid();
}

void MyTweet::_send_for_image(std::string_view caption, const ImagePtr& picture)
{
    share(shareText(caption), picture);
}

void MyTweet::_send_for_image_movie(std::string_view caption, const ImagePtr& picture,
                                    const std::string& movieAddress)
{
    // The address is part of the text, so it survives on the web page, which gets no picture.
    share(shareText(caption) + "\n\n" + movieAddress, picture);
}

void MyTweet::_send_for_movie(std::string_view caption, const std::string& movieAddress)
{
    const std::string text = shareText(caption) + "\n\n";
    // The extension takes the address as a separate argument; the page has one text field, so
    // there it is appended.
    if (tweetANEiOS.isSupported())
        tweetANEiOS.tweet_url(text, movieAddress);
    else
        openSharePage(text + movieAddress);
}

std::string MyTweet::shareText(std::string_view caption) const
{
    return MyUtil::shareText(appName, caption, domain, appPrefix);
}

void MyTweet::share(const std::string& text, const ImagePtr& picture)
{
    if (tweetANEiOS.isSupported())
        tweetANEiOS.tweet_img(text, picture);
    else
        openSharePage(text);
}

void MyTweet::openSharePage(const std::string& text) const
{
    // The text holds line breaks and may hold signs such as &, which would cut the query short
    // unless encoded.
    if (isIos() || isWindows())
        MyUtil::webOpen(MyUtil::makerAddress(domain, "/api_v1/tw_common.php?in_msg=" +
                                                         MyUtil::percentEncode(text)));
}

} // namespace lunvasso
