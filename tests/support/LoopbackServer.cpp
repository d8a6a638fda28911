/*
 * Runs an HTTP server on a thread of its own, for tests that need real answers over a socket. The
 * test's thread fills a table of answers through serve() and reads the log back through
 * requests(), while the server's threads look up and log in answer(). One mutex guards the table,
 * the log and the closing flag. The constructor returns only once the server is running, and the
 * destructor first wakes the requests left waiting, then stops the server and joins its thread.
 */
#include "support/LoopbackServer.h"

#include <httplib.h>

#include <condition_variable>
#include <cstdlib>
#include <map>
#include <mutex>
#include <thread>

namespace lunvasso {
namespace {

constexpr auto loopback = "127.0.0.1";

} // namespace

struct LoopbackServer::Parts {
    void answer(const httplib::Request& request, httplib::Response& response)
    {
        std::unique_lock lock(mutex);
        // The log keeps the query and the lookup ignores it: "/a?x=1" is logged whole and answered
        // as "/a".
        requests.push_back(request.target);
        const auto found = answers.find(request.path);
        // A copy, because the wait below releases the mutex and serve() may then replace the
        // entry.
        const Answer answer = found != answers.end() ? found->second : Answer{.status = 404};
        if (answer.never)
            closing.wait(lock, [this] { return isClosing; });

        response.status = answer.status;
        response.set_content(answer.body, "text/plain");
        if (!answer.location.empty())
            response.set_header("Location", answer.location);
    }

    httplib::Server server;
    int port = 0;
    std::thread listener;

    std::mutex mutex;
    std::condition_variable closing;
    bool isClosing = false;
    std::map<std::string, Answer> answers;
    std::vector<std::string> requests;
};

LoopbackServer::LoopbackServer() : parts_(std::make_unique<Parts>())
{
    // A proxy named in the environment must not be asked for this server.
    setenv("no_proxy", loopback, 1);

    httplib::Server& server = parts_->server;
    server.set_keep_alive_max_count(1);
    server.Get(".*",
               [this](const auto& request, auto& response) { parts_->answer(request, response); });
    // Binding comes before the thread starts, so that host() can name the real port as soon as the
    // constructor returns.
    parts_->port = server.bind_to_any_port(loopback);
    if (parts_->port < 0)
        throw std::runtime_error("no port is free on loopback");

    parts_->listener = std::thread([&server] { server.listen_after_bind(); });
    // A server that does not run yet would miss being stopped.
    while (!server.is_running())
        std::this_thread::yield();
}

LoopbackServer::~LoopbackServer()
{
    {
        // Set under the mutex, or a request that has just tested the flag could go to sleep after
        // the notification and hold up the join.
        const std::lock_guard lock(parts_->mutex);
        parts_->isClosing = true;
    }
    parts_->closing.notify_all();
    parts_->server.stop();
    parts_->listener.join();
}

void LoopbackServer::serve(const std::string& path, Answer answer)
{
    const std::lock_guard lock(parts_->mutex);
    parts_->answers[path] = std::move(answer);
}

std::string LoopbackServer::host() const
{
    return std::string(loopback) + ':' + std::to_string(parts_->port);
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(parts_->mutex);
    return parts_->requests;
}

} // namespace lunvasso
