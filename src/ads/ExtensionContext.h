#pragma once

#include "runtime/display/Picture.h"
#include "runtime/machine/Extension.h"

namespace lunvasso {

/// Calls into one of the device's extensions, which may be missing. No call throws.
class ExtensionContext {
public:
    using Arguments = std::vector<Value>;
    using StatusHandler = std::function<void(const std::string& code, const std::string& level)>;

    /// The extension whose id is that build setting.
    explicit ExtensionContext(std::string_view idSetting);

    /// False on failure.
    bool flag(const std::string& function, const Arguments& arguments = {});
    /// Empty on failure.
    std::string text(const std::string& function, const Arguments& arguments = {});
    /// The answer, or the failure's message.
    std::string answer(const std::string& function, const Arguments& arguments = {});
    Subscription onStatus(StatusHandler handler);

    /// A picture as an argument: the bytes of a PNG file, or null when there is none or it
    /// cannot be encoded.
    static Value png(const ImagePtr& picture);

private:
    struct Result {
        Value value;
        std::optional<std::string> failure;
    };

    Result call(const std::string& function, const Arguments& arguments);

    std::shared_ptr<Extension> extension_;
};

} // namespace lunvasso
