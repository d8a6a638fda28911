/*
 * Picks this platform's network keys out of the answer and passes them to the video service. The
 * result of _complete() steers the request: false has it sent again, true ends it.
 */
#include "ads/requests/VideoRewardID.h"

#include "ads/VideoRewardsPlus.h"
#include "ads/requests/Query.h"
#include "shell/Main.h"
#include "shell/MyUtil.h"
#include "shell/util/Platform.h"

namespace lunvasso {

// videos_ has to be set before request_, which sends from its constructor and whose reader uses
// it.
VideoRewardID::VideoRewardID(VideoRewardsPlus& videos, const Main& main)
    : videos_(videos),
      request_(MyUtil::makerAddress(main.domain, "/api_v1/get_reword.php?app_id=" +
                                                     std::to_string(main.appID) + '&'),
               [this](const std::string& answer) { return _complete(answer); })
{
}

bool VideoRewardID::_complete(const std::string& answer)
{
    const auto variables = decodeUrlVariables(answer);
    if (!variables)
        return false;
    if (!isIos() && isWindows())
        return true;

    const auto read = [&](const std::string& name) -> std::optional<std::string> {
        // "maio_key" is looked up as "maio_key_ios" on iOS and as "maio_key_and" elsewhere. An
        // empty value counts as missing.
        const auto found = variables->find(name + (isIos() ? "_ios" : "_and"));
        if (found == variables->end() || found->second.empty())
            return std::nullopt;
        return found->second;
    };
    if (const auto key = read("vungle_key"))
        videos_.createVungle(*key, read("vungle_per"));
    if (const auto key = read("maio_key"))
        videos_.createMaio(*key, read("maio_per"));
    // This network needs both key and zone; a missing share is still passed on, as none.
    if (const auto key = read("nend_key"), zone = read("nend_zone"); key && zone)
        videos_.createNend(*key, *zone, read("nend_per"));
    return true;
}

} // namespace lunvasso
