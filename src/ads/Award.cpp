/*
 * Wraps the publisher's extension: requests go out through the context, and the outcome of an
 * award comes back later as a status event, which onStatus hands to the matching listener.
 */
#include "ads/Award.h"

#include "shell/Main.h"

namespace lunvasso {

Award::Award() : status_(context_.onStatus(std::bind_front(&Award::onStatus, this))) {}

// Needs a running Main, which owns the object.
Award& Award::getInstance()
{
    auto& award = Main::getInstance().award;
    if (!award)
        award = std::make_unique<Award>();
    return *award;
}

std::string Award::getChannel()
{
    return context_.text(AwardFunctions::GET_CHANNEL);
}

void Award::getAward(const std::string& first, const std::string& second)
{
    context_.answer(AwardFunctions::GET_AWARD, {first, second});
}

bool Award::useAward()
{
    return context_.flag(AwardFunctions::USE_AWARD);
}

void Award::setGetAwardFailListener(Listener listener)
{
    listeners_[GetAwardFail] = std::move(listener);
}

void Award::setgetAwardSuccessListener(Listener listener)
{
    listeners_[GetAwardSuccess] = std::move(listener);
}

void Award::onStatus(const std::string& code, const std::string& level)
{
    if (code != "fail" && code != "succ")
        return;
    // The listener is copied before it runs, so it may replace itself meanwhile. An unset one is
    // skipped.
    if (const Listener listener = listeners_[code == "succ" ? GetAwardSuccess : GetAwardFail])
        listener(level);
}

} // namespace lunvasso
