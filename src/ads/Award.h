#pragma once

#include "ads/ExtensionContext.h"

namespace lunvasso {

/// The calls of the publisher's extension.
namespace AwardFunctions {
inline constexpr auto USE_AWARD = "useAward";
inline constexpr auto GET_AWARD = "getAward";
inline constexpr auto GET_CHANNEL = "getChannel";
} // namespace AwardFunctions

/// The publisher's extension. The game asks it only for the distribution channel.
class Award {
public:
    /// The build setting that holds the id.
    static constexpr std::string_view EXTENSION_ID = "channelExtension";

    enum Outcome { GetAwardFail = 0, GetAwardSuccess = 1 };
    /// Hears the extension's JSON text.
    using Listener = std::function<void(const std::string&)>;

    Award();
    /// The running game's, made when it is first asked for.
    static Award& getInstance();

    /// Empty when the extension is missing or fails.
    std::string getChannel();
    /// The outcome reaches one of the listeners.
    void getAward(const std::string& first, const std::string& second);
    bool useAward();

    void setGetAwardFailListener(Listener listener);
    void setgetAwardSuccessListener(Listener listener);

private:
    void onStatus(const std::string& code, const std::string& level);

    ExtensionContext context_{EXTENSION_ID};
    std::array<Listener, 2> listeners_; ///< By outcome.
    Subscription status_;
};

} // namespace lunvasso
