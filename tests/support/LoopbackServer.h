#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lunvasso {

/// A web server on a free port of this machine. A path that it was not given gets status 404.
class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        std::string location; ///< Where a redirect leads.
        bool never = false;   ///< The connection is accepted and then left waiting.
    };

    LoopbackServer();
    ~LoopbackServer();

    /// From now on a GET of the path, with any query, is answered so.
    void serve(const std::string& path, Answer answer);

    /// Such as "127.0.0.1:40123".
    std::string host() const;
    std::string address(const std::string& path) const { return "http://" + host() + path; }
    /// The path and query of every request so far, as they were sent.
    std::vector<std::string> requests() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace lunvasso
