/*
 * Turns each method into a named extension call whose first argument often picks the operation.
 */
#include "ads/TweetANE.h"

#include "runtime/Runtime.h"

namespace lunvasso {

// Subscribed before adid_init is sent, so a status raised by that call also ends the application.
TweetANE::TweetANE()
    : status_(context_.onStatus([](const std::string&, const std::string&) { runtime().exit(0); }))
{
    context_.answer("adid_func", {"adid_init"});
}

std::string TweetANE::get_api_level()
{
    return context_.answer("adid_func", {"api_level"});
}

std::string TweetANE::job_set(int milliseconds)
{
    return context_.answer("job", {"job_set", milliseconds});
}

std::string TweetANE::cancel_job()
{
    // The 0 fills the place where job_set passes its milliseconds.
    return context_.answer("job", {"job_cancel", 0});
}

std::string TweetANE::get_adid()
{
    return context_.answer("adid_func", {"adid_get"});
}

std::string TweetANE::tweet_text(const std::string& text)
{
    return context_.answer("tweet", {text});
}

std::string TweetANE::tweet_img(const std::string& text, const ImagePtr& picture)
{
    // Without a picture the call still passes five arguments, with a null image and a default box.
    const Rect box = picture ? picture->bounds() : Rect();
    return context_.answer("tweet",
                           {text, ExtensionContext::png(picture), box.width, box.height, "png"});
}

} // namespace lunvasso
