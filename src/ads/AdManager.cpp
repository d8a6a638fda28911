// The ad manager's set-up, remote configuration and counters.

#include "ads/AdManager.h"

#include "ads/Award.h"
#include "ads/requests/AD_NG.h"
#include "ads/requests/Query.h"
#include "ads/surfaces/Ad.h"
#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/machine/Analytics.h"
#include "runtime/machine/Services.h"

namespace lunvasso {
namespace {

constexpr StoredNumber storedFeverTimes{"feverTimes", "count"};
constexpr StoredNumber storedFeverClick{"pelanti_first_ferver_click", "ferverclick"};

// Passes on only numbers above zero. Otherwise the result is empty and the caller leaves its
// setting as it was.
std::optional<int> positiveRemoteNumber(const std::string& key)
{
    const int number = Value(AdManager::remoteValue(key).value_or("")).toInt();
    return number > 0 ? std::optional(number) : std::nullopt;
}

} // namespace

// `host` is read for adNG and moved into domain. Members are initialised in the order the class
// declares them, so adNG has to be declared before domain.
AdManager::AdManager(Main& root, std::string host, int appNumber, std::string appKey,
                     std::string version)
    : adNG(std::make_unique<AD_NG>(host)), main(root), domain(std::move(host)), appID(appNumber),
      appPrefix(std::move(appKey)), vNo(std::move(version)), airVer(runtimeVersionNumber())
{
    initRemoteParam();
    interAdRecordTime();
    initAdsId();
    initFeverTime();
}

AdManager::~AdManager() = default;

void AdManager::initRemoteParam()
{
    const std::string channel = Award::getInstance().getChannel();
    // A channel has its own set of keys: channel "abc" reads "abc_video_time1", and an empty
    // channel reads plain "video_time1". The keys are matched as text, so renaming one here alone
    // would leave its setting unread.
    const std::string prefix = channel.empty() ? channel : channel + '_';

    // Only an exact "on" or "off" changes this switch. The native one below differs: any value
    // present other than "on" turns it off, and turning it off also calls allowWindow(false).
    if (const auto value = remoteValue(prefix + "inersitialAdSwitch");
        value == "on" || value == "off")
        inersitialAdSwitch = value == "on";
    if (const auto value = remoteValue(prefix + "nativeAdSwitch")) {
        nativeAdSwitch = value == "on";
        if (!nativeAdSwitch)
            allowWindow(false);
    }
    // Arrives in seconds and is kept in milliseconds: 30 becomes 30000. Multiplying as a double
    // keeps a large value from overflowing an int before toInt sees it. The span further down
    // stays in seconds.
    if (const auto seconds = positiveRemoteNumber(prefix + "video_time1"))
        rewardVideoSpanTime = toInt(*seconds * 1000.0);
    if (const auto count = positiveRemoteNumber(prefix + "ads_inter_count"))
        showInterAdsTimesServer = *count;
    if (const auto seconds = positiveRemoteNumber(prefix + "ads_inter_time"))
        showInterAdsSpanTimeServer = *seconds;
}

std::optional<std::string> AdManager::remoteValue(const std::string& key)
{
    std::string value = runtime().services().analytics().remoteParameter(key);
    // The text "null" counts as no value, just as an empty one does.
    if (value.empty() || value == "null")
        return std::nullopt;
    return value;
}

void AdManager::sendEvent(const std::string& name, const std::string& label)
{
    runtime().services().analytics().sendEvent(name, label);
}

void AdManager::initAdsId()
{
    sendEvent("UparpuInit");
    bannerUnitId = machine().settings.text("bannerUnitId");
    intersUnitId = machine().settings.text("intersUnitId");
    videoUnitId = machine().settings.text("videoUnitId");
}

void AdManager::initFeverTime()
{
    ferverTimesTotal = getFeverTimes();
    newCharaCounts = storedNewCharaCounts.read().value_or(0);
    isFirstFerverClick = get_isFirst_ferverClick();
}

int AdManager::getFeverTimes()
{
    const auto fevers = storedFeverTimes.read();
    // The first read also stores the zero, so a count is on record from then on.
    if (!fevers)
        storedFeverTimes.write(0);
    return fevers.value_or(0);
}

bool AdManager::get_isFirst_ferverClick()
{
    // A missing record differs from 1 as well, so it counts as the first click still to come.
    return storedFeverClick.read() != 1;
}

int AdManager::calFeverTimes()
{
    // Counts on from the stored number, not from the field, which serves only when nothing is
    // stored: a stored 6 becomes 7 in both places.
    ferverTimesTotal = toInt(storedFeverTimes.read().value_or(ferverTimesTotal) + 1.0);
    storedFeverTimes.write(ferverTimesTotal);
    return ferverTimesTotal;
}

void AdManager::save_first_ferverClick()
{
    // Later calls end here, so the mark is written once and repeated clicks do no harm.
    if (!get_isFirst_ferverClick())
        return;
    isFirstFerverClick = false;
    storedFeverClick.write(1);
}

} // namespace lunvasso
