#pragma once

#include "runtime/display/DisplayObject.h"

namespace lunvasso {

/// A callback that may be run long after it was handed over, such as when an ad closes. It names
/// the display object that it belongs to, and does nothing once that object is gone:
/// `{*this, [this] { _close(); }}`.
template <class... Args>
class LateCallback {
public:
    /// Does nothing.
    LateCallback() = default;
    LateCallback(const DisplayObject& owner, std::function<void(Args...)> function)
        : owner_(owner.shared_from_this()), function_(std::move(function))
    {
    }

    void operator()(Args... args) const
    {
        const auto function = function_; // The callback may replace itself as it runs.
        if (const auto owner = owner_.lock(); owner && function)
            function(args...);
    }

private:
    std::weak_ptr<const DisplayObject> owner_;
    std::function<void(Args...)> function_;
};

} // namespace lunvasso
