#pragma once

#include <utility>

namespace lunvasso {

/// The element at an index that may lie outside the list, and `outside` if it does.
template <class List>
typename List::value_type elementOr(const List& list, int index,
                                    typename List::value_type outside = {})
{
    return index >= 0 && std::cmp_less(index, list.size()) ? list[index] : outside;
}

/// The same without a copy: outside the list stands an empty row.
template <class List>
const typename List::value_type& rowOrEmpty(const List& list, int index)
{
    static const typename List::value_type empty{};
    return index >= 0 && std::cmp_less(index, list.size()) ? list[index] : empty;
}

} // namespace lunvasso
