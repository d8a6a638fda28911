#pragma once

#include "runtime/machine/Http.h"

namespace lunvasso {

/// Web requests by libcurl. Each transfer has a thread of its own, because even libcurl's
/// non-blocking interface can take longer than a frame to set up an encrypted connection. Handlers
/// run on the caller's thread only.
class CurlHttp : public Http {
public:
    static constexpr std::size_t maxReplySize = std::size_t{1} << 20;

    CurlHttp();
    ~CurlHttp() override;

    Subscription get(const std::string& address,
                     std::function<void(const HttpReply&)> handler) override;
    void deliverReplies() override;
    bool isWaiting() const override { return !requests_.empty(); }

private:
    struct Request;

    std::vector<std::unique_ptr<Request>> requests_;
};

} // namespace lunvasso
