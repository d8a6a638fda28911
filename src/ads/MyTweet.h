#pragma once

#include "ads/TweetANEiOS.h"

namespace lunvasso {

/// The share service. It shares through the iOS extension where that works, else through the
/// maker's share page on iOS and Windows, and not at all on other devices. Nothing is reported.
class MyTweet {
public:
    MyTweet(std::string host, std::string title, std::string appKey);

    /// The device's advertising id; empty where there is none.
    std::string get_ad_id();

    void _send_for_image(std::string_view caption, const ImagePtr& picture);
    void _send_for_image_movie(std::string_view caption, const ImagePtr& picture,
                               const std::string& movieAddress);
    void _send_for_movie(std::string_view caption, const std::string& movieAddress);

private:
    std::string shareText(std::string_view caption) const;
    void share(const std::string& text, const ImagePtr& picture);
    void openSharePage(const std::string& text) const;

    std::string domain;
    std::string appName;
    std::string appPrefix;
    TweetANEiOS tweetANEiOS;
};

} // namespace lunvasso
