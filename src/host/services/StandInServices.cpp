/*
 * Answers the application's service requests from local objects. Parts holds one DemoAds and one
 * ConsoleTracking for the life of this object, and the accessors return references into it, so
 * those must not outlive it. Extensions and web views are instead made afresh for each successful
 * request, and the caller owns them.
 */
#include "host/services/StandInServices.h"

#include "host/services/DemoAds.h"
#include "host/services/PlainWebView.h"
#include "runtime/Runtime.h"
#include "runtime/Settings.h"
#include "runtime/machine/Analytics.h"
#include "runtime/machine/Console.h"
#include "runtime/machine/Device.h"
#include "runtime/machine/Extension.h"

#include <charconv>

namespace lunvasso {
namespace {

/// A remote value may be written in the settings as a text or as a number.
std::string remoteText(const Value& value)
{
    // A text is passed on as it is, a number is written out, and a value of another kind, such as
    // a flag, becomes "null".
    if (const auto* text = value.get<std::string>())
        return *text;
    const auto* number = value.get<double>();
    if (!number)
        return "null";
    std::array<char, 32> digits{};
    // to_chars writes the shortest digits that read back as the same number, whatever the locale:
    // 3.0 gives "3" and 0.5 gives "0.5". It adds no closing zero, so the returned pointer marks
    // the end.
    return {digits.data(),
            std::to_chars(digits.data(), digits.data() + digits.size(), *number).ptr};
}

/// Keys, secrets and tokens stay out of these lines.
struct ConsoleTracking : Analytics, Attribution, GameAnalytics {
    std::string remoteParameter(const std::string& key) override
    {
        return remoteText(valueOf(machine().settings.object("remote"), key));
    }
    void sendEvent(const std::string& name, const std::string& label) override
    {
        // The space is added only with a label, so an event without one leaves no trailing blank.
        log("analytics: " + name + (label.empty() ? "" : ' ' + label));
    }

    void start(const Attribution::Config&) override { log("attribution: started"); }
    void sendFirstPackages() override { log("attribution: first packages"); }
    void trackEvent(const std::string&) override { log("attribution: event"); }

    void initialise(const GameAnalytics::Config&) override { log("game analytics: started"); }

    // One exit to the console for all three interfaces; it looks up the machine's console on each
    // call.
    static void log(std::string_view line) { machine().console.log(line); }
};

/// An extension that has a fixed answer to each call it knows.
class AnsweringExtension : public Extension {
public:
    explicit AnsweringExtension(Value::Object answers) : answers_(std::move(answers)) {}

    Value call(const std::string& function, const std::vector<Value>&) override
    {
        // The arguments play no part: a known name gets its stored answer, and an unknown one
        // throws.
        if (!answers_.contains(function))
            throw ExtensionError(function + " is not available on this device");
        return answers_.at(function);
    }

private:
    Value::Object answers_;
};

bool runsAsIos()
{
    return machine().device.info().manufacturer.find("iOS") != std::string::npos;
}

} // namespace

struct StandInServices::Parts {
    DemoAds ads;
    // A single object stands behind analytics(), attribution() and gameAnalytics().
    ConsoleTracking tracking;
};

StandInServices::StandInServices() : parts_(std::make_unique<Parts>()) {}

StandInServices::~StandInServices() = default;

AdService& StandInServices::ads()
{
    return parts_->ads;
}

Analytics& StandInServices::analytics()
{
    return parts_->tracking;
}

Attribution& StandInServices::attribution()
{
    return parts_->tracking;
}

GameAnalytics& StandInServices::gameAnalytics()
{
    return parts_->tracking;
}

std::shared_ptr<Extension> StandInServices::openExtension(const std::string& id)
{
    const Settings& settings = machine().settings;
    // Compared first, so this extension wins if both settings hold the same id. The channel is
    // read now, and later calls on the extension repeat that answer.
    if (id == settings.text("channelExtension"))
        return std::make_shared<AnsweringExtension>(
            Value::Object{{"getChannel", settings.text("channel")}});
    // On a device whose manufacturer text lacks "iOS", this id falls through to null like an
    // unknown one.
    if (id == settings.text("iosShareExtension") && runsAsIos())
        return std::make_shared<AnsweringExtension>(
            Value::Object{{"isSupported", false}, {"isSupportedIDFA", false}});
    return nullptr;
}

std::unique_ptr<WebView> StandInServices::makeWebView()
{
    return std::make_unique<PlainWebView>();
}

} // namespace lunvasso
