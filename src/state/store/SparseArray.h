#pragma once

#include "runtime/Value.h"

namespace lunvasso {

// A stored array may have gaps. Its elements up to the first gap are dense; those behind it are
// named by their index in decimal. Indices are not negative.

/// Undefined for an element that was never written.
const Value& elementOf(const Value::Array& array, int index);
void setElement(Value::Array& array, int index, Value value);

} // namespace lunvasso
