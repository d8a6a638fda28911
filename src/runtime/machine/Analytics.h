#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace lunvasso {

// None of these services reports a failure.

/// The service that holds the remote configuration and counts events.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// "null" or "" for a key that it does not have.
    virtual std::string remoteParameter(const std::string& key) = 0;
    virtual void sendEvent(const std::string& name, const std::string& label) = 0;
};

/// The service that follows where installs come from.
class Attribution {
public:
    struct Config {
        std::string appToken;
        bool production = false;
        double startDelaySeconds = 0;
        int secretId = 0;
        std::array<std::int32_t, 4> secret{};
        bool verboseLog = false;
        bool sendInBackground = false;
        bool deviceKnown = false;
        bool readEquipmentIdentity = false;
    };

    virtual ~Attribution() = default;

    virtual void start(const Config& config) = 0;
    /// Cuts the start delay short.
    virtual void sendFirstPackages() = 0;
    virtual void trackEvent(const std::string& eventToken) = 0;
};

/// The service that measures play sessions.
class GameAnalytics {
public:
    struct Config {
        std::string androidGameKey;
        std::string androidGameSecret;
        std::string iosBuild;
        std::string androidBuild;
        std::string macBuild;
        std::string windowsBuild;
        bool infoLog = false;
    };

    virtual ~GameAnalytics() = default;

    virtual void initialise(const Config& config) = 0;
};

} // namespace lunvasso
