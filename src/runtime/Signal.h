#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace lunvasso {

/// The handle of a listener, a timer or a request. It ends with the handle, so an owner that keeps
/// it as a member is never called after its death. Either side may go first.
class [[nodiscard]] Subscription {
public:
    /// What the source holds weakly and the handle keeps alive.
    struct Link {
        bool ended = false;
    };

    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            end();
            link_ = std::move(other.link_);
        }
        return *this;
    }
    ~Subscription() { end(); }

    void end()
    {
        if (const auto link = std::move(link_))
            link->ended = true;
    }
    bool isActive() const { return link_ && !link_->ended; }

private:
    std::shared_ptr<Link> link_;
};

/// An event that listeners subscribe to. They hear it by falling priority, then in the order of
/// subscription. During a send, a listener that is added waits for the next one, a listener that is
/// ended is not called, and the signal itself may be destroyed.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Subscription subscribe(Handler handler, int priority = 0)
    {
        std::erase_if(entries_, [](const Entry& entry) { return entry.listener.expired(); });
        auto listener = std::make_shared<Listener>(Listener{{}, std::move(handler)});
        const auto place = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& entry) {
            return entry.priority < priority;
        });
        entries_.insert(place, {listener, priority});
        return Subscription(std::move(listener));
    }

    void send(Args... args) const
    {
        for (const Entry& entry : std::vector<Entry>(entries_)) {
            const auto listener = entry.listener.lock();
            if (listener && !listener->ended)
                listener->handler(args...);
        }
    }

    bool hasListeners() const
    {
        return std::any_of(entries_.begin(), entries_.end(),
                           [](const Entry& entry) { return !entry.listener.expired(); });
    }

private:
    struct Listener : Subscription::Link {
        Handler handler;
    };
    struct Entry {
        std::weak_ptr<Listener> listener;
        int priority = 0;
    };

    std::vector<Entry> entries_;
};

} // namespace lunvasso
