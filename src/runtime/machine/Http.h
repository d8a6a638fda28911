#pragma once

#include "runtime/Signal.h"

#include <string>

namespace lunvasso {

struct HttpReply {
    enum class Outcome {
        Complete,
        IoError,      ///< No connection, an error status, or a reply too large.
        SecurityError ///< An address, or a redirect, that is neither http nor https.
    };

    Outcome outcome = Outcome::IoError;
    std::string body;
    std::string address; ///< Where the reply came from, after redirects.
};

/// Web requests that never hold up a frame. Time-outs are the caller's, by timer.
class Http {
public:
    virtual ~Http() = default;

    /// Starts a GET. The handler runs once, between frames and never inside this call; ending the
    /// subscription abandons the request.
    virtual Subscription get(const std::string& address,
                             std::function<void(const HttpReply&)> handler) = 0;
    /// Moves the transfers on and runs the handlers. The runtime calls it between frames.
    virtual void deliverReplies() = 0;
    /// False when no answer can come, so that a host need not wake up to look for one.
    virtual bool isWaiting() const { return true; }
};

} // namespace lunvasso
