/*
 * Reads and writes elements that sit in the dense run or, behind the first gap, in a map by
 * decimal index.
 */
#include "state/store/SparseArray.h"

#include <utility>

namespace lunvasso {

const Value& elementOf(const Value::Array& array, int index)
{
    if (std::cmp_less(index, array.dense.size()))
        return array.dense[index];
    return valueOf(array.named, std::to_string(index));
}

void setElement(Value::Array& array, int index, Value value)
{
    if (std::cmp_less(index, array.dense.size())) {
        array.dense[index] = std::move(value);
        return;
    }
    array.named[std::to_string(index)] = std::move(value);
    // With two dense elements and "3" named, writing 2 moves "2", then "3", into the dense run.
    while (auto next = array.named.extract(std::to_string(array.dense.size())))
        array.dense.push_back(std::move(next.mapped()));
}

} // namespace lunvasso
