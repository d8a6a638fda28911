#pragma once

#include <chrono>
#include <thread>

namespace lunvasso {

/// Asks again and again, in real time, for what another thread or process is about to do. False if
/// it has not happened after far longer than even a busy machine needs.
template <class Condition>
[[nodiscard]] bool eventually(Condition condition,
                              std::chrono::seconds patience = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

} // namespace lunvasso
