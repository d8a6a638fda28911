#include "host/net/CurlHttp.h"

#include "host/net/WebAddress.h"

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace lunvasso {
namespace {

using Outcome = HttpReply::Outcome;

constexpr int maxRedirects = 10;

/// Why an address is not tried at all; none when it may be.
std::optional<Outcome> refusalOf(const std::string& address)
{
    const auto host = webHostOf(address);
    if (!host)
        return Outcome::SecurityError;
    if (('.' + *host).ends_with(".invalid"))
        return Outcome::IoError;
    return {};
}

std::size_t appendToBody(char* bytes, std::size_t, std::size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    if (count > CurlHttp::maxReplySize - body.size())
        return 0;
    body.append(bytes, count);
    return count;
}

/// One GET and its answer, which may be a redirect.
class Exchange {
public:
    explicit Exchange(const std::string& address)
    {
        curl_easy_setopt(easy_, CURLOPT_URL, address.c_str());
        curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, appendToBody);
        curl_easy_setopt(easy_, CURLOPT_WRITEDATA, &body);
        curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
        // Giving up then does not wait for a name lookup to end.
        curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);
        curl_multi_add_handle(multi_, easy_);
    }
    ~Exchange()
    {
        curl_multi_remove_handle(multi_, easy_);
        curl_easy_cleanup(easy_);
        curl_multi_cleanup(multi_);
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    /// True when a whole answer has come.
    bool perform(const std::stop_token& stop)
    {
        constexpr int pollMs = 1000;
        const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_); });
        int running = 0;
        while (!stop.stop_requested() && curl_multi_perform(multi_, &running) == CURLM_OK &&
               running > 0)
            curl_multi_poll(multi_, nullptr, 0, pollMs, nullptr);

        int queued = 0;
        const CURLMsg* end = curl_multi_info_read(multi_, &queued);
        return end && end->data.result == CURLE_OK;
    }

    bool isSuccess() const
    {
        long status = 0;
        curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        return status / 100 == 2;
    }

    /// Null unless the answer is a redirect.
    const char* redirect() const
    {
        char* address = nullptr;
        curl_easy_getinfo(easy_, CURLINFO_REDIRECT_URL, &address);
        return address;
    }

    std::string body;

private:
    CURL* easy_ = curl_easy_init();
    CURLM* multi_ = curl_multi_init();
};

/// Follows redirects itself, so that every address on the way is screened like the first.
HttpReply fetch(std::string address, const std::stop_token& stop)
{
    static std::once_flag prepared;
    std::call_once(prepared, curl_global_init, CURL_GLOBAL_DEFAULT);

    for (int redirects = 0; redirects <= maxRedirects; ++redirects) {
        if (const auto refusal = refusalOf(address))
            return {*refusal, {}, address};
        Exchange exchange(address);
        if (!exchange.perform(stop))
            break;
        if (exchange.isSuccess())
            return {Outcome::Complete, std::move(exchange.body), address};
        if (!exchange.redirect())
            break;
        address = exchange.redirect();
    }
    return {Outcome::IoError, {}, address};
}

struct Listener : Subscription::Link {
    std::function<void(const HttpReply&)> handler;
};

} // namespace

struct CurlHttp::Request {
    std::weak_ptr<Listener> listener;
    HttpReply reply; ///< The worker's until `answered` is set.
    std::atomic<bool> answered = false;
    std::jthread worker; ///< Last, so that it ends before what it writes to.
};

CurlHttp::CurlHttp() = default;
CurlHttp::~CurlHttp() = default;

Subscription CurlHttp::get(const std::string& address,
                           std::function<void(const HttpReply&)> handler)
{
    auto listener = std::make_shared<Listener>(Listener{{}, std::move(handler)});
    Request& request = *requests_.emplace_back(std::make_unique<Request>());
    request.listener = listener;

    // A refusal needs no thread, and so always arrives with the next frame.
    if (const auto refusal = refusalOf(address)) {
        request.reply = {*refusal, {}, address};
        request.answered = true;
    } else {
        request.worker = std::jthread([&request, address](const std::stop_token& stop) {
            request.reply = fetch(address, stop);
            request.answered = true;
        });
    }
    return Subscription(std::move(listener));
}

void CurlHttp::deliverReplies()
{
    std::vector<std::unique_ptr<Request>> answered;
    for (auto& request : requests_) {
        if (request->answered)
            answered.push_back(std::move(request));
        else if (request->listener.expired())
            request->worker.request_stop();
    }
    std::erase(requests_, nullptr);

    for (const auto& request : answered) {
        if (const auto listener = request->listener.lock()) {
            listener->ended = true;
            listener->handler(request->reply);
        }
    }
}

} // namespace lunvasso
