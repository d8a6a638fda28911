#include "shell/Tracking.h"

#include "runtime/Numbers.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/machine/Analytics.h"
#include "runtime/machine/Services.h"

#include <stdexcept>

namespace lunvasso {
namespace {

auto attributionSecret(const Settings& settings)
{
    const std::vector<Value>& numbers = settings.list("attributionSecret");
    decltype(Attribution::Config::secret) secret{};
    if (numbers.size() != secret.size())
        throw std::runtime_error("the setting \"attributionSecret\" must hold four numbers");
    std::ranges::transform(numbers, secret.begin(), &Value::toInt);
    return secret;
}

} // namespace

void startTracking()
{
    const Settings& settings = machine().settings;
    Attribution& attribution = runtime().services().attribution();
    attribution.start({.appToken = settings.text("attributionAppToken"),
                       .production = true,
                       .startDelaySeconds = 3,
                       .secretId = toInt(settings.number("attributionSecretId")),
                       .secret = attributionSecret(settings),
                       .verboseLog = true,
                       .sendInBackground = true,
                       .deviceKnown = true,
                       .readEquipmentIdentity = true});
    attribution.sendFirstPackages();

    runtime().services().gameAnalytics().initialise(
        {.androidGameKey = settings.text("analyticsGameKey"),
         .androidGameSecret = settings.text("analyticsGameSecret"),
         .iosBuild = "0",
         .androidBuild = "1.0.0",
         .macBuild = "0",
         .windowsBuild = "0",
         .infoLog = true});
}

void trackReviewPrompt()
{
    runtime().services().attribution().trackEvent(
        machine().settings.text("reviewPromptEventToken"));
}

} // namespace lunvasso
