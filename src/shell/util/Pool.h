#pragma once

#include <algorithm>
#include <memory>

namespace lunvasso {

// A pool is a list of plain or smart pointers to members that answer _isActive().

/// Null when all members are in use.
template <class Pool>
auto* firstFree(const Pool& pool)
{
    const auto free =
        std::ranges::find_if(pool, [](const auto& member) { return !member->_isActive(); });
    return free == pool.end() ? nullptr : std::to_address(*free);
}

/// When all members are in use, the one with the largest cnt(), the first of equals. The pool is
/// not empty.
template <class Pool>
auto& firstFreeElseOldest(const Pool& pool)
{
    if (auto* free = firstFree(pool))
        return *free;
    return **std::ranges::max_element(pool, {}, [](const auto& member) { return member->cnt(); });
}

} // namespace lunvasso
