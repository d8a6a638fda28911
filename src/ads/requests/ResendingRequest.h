#pragma once

#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

/// A request that is sent until it is answered. An attempt may take ten seconds. The first failure
/// starts a 15-second beat, and every failed attempt is repeated on the next beat.
class ResendingRequest {
public:
    static constexpr double timeoutMs = 10'000;
    static constexpr double resendMs = 15'000;

    /// Takes the trimmed answer; false when it makes no sense, which counts as a failure.
    using Reader = std::function<bool(const std::string&)>;

    /// Sends at once. The address ends in "?" or "&": each attempt adds a random number.
    ResendingRequest(std::string address, Reader reader);
    ResendingRequest(const ResendingRequest&) = delete;
    ResendingRequest& operator=(const ResendingRequest&) = delete;

    /// Sends one attempt, in place of any that is under way.
    void check_start();

private:
    void _complete(const std::string& answer);
    void _error() { _abortLoading(); }
    /// Gives the attempt up, to be repeated on the next beat.
    void _abortLoading();
    void _check_start_loop();

    std::string url;
    Reader reader_;
    bool resendDue_ = false;
    Subscription loader_;
    Subscription timeout_timer;
    Subscription send_timer;
};

} // namespace lunvasso
