/*
 * Compares and converts values whose type is known only at run time. Conversions never throw for a
 * type they cannot use but fall back to 0, undefined or a truth value.
 */
#include "runtime/Value.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>

namespace lunvasso {

bool Value::Array::operator==(const Array& other) const = default;

// The held type counts as well as the content: true differs from 1, and an IntList from an Array
// of the same numbers. A NaN is unequal even to itself.
bool Value::operator==(const Value& other) const = default;

int Value::toInt() const
{
    // Cut first, then held to the range of an int: " -2.7 " gives -2, and 3000000000 gives the
    // largest int.
    return lunvasso::toInt(toWholeNumber());
}

double Value::toWholeNumber() const
{
    double number = 0;
    if (const auto* real = get<double>())
        number = *real;
    else if (const auto* flag = get<bool>())
        number = *flag ? 1 : 0;
    else if (const auto* text = get<std::string>())
        number = parseNumber(stripped(*text)).value_or(0);
    return std::isnan(number) ? 0 : std::trunc(number);
}

const Value& valueOf(const Value::Object& object, std::string_view key)
{
    // Shared by all failed lookups and never destroyed before the program ends, so a reference to
    // it can be returned.
    static const Value undefined;
    const auto found = object.find(key);
    return found == object.end() ? undefined : found->second;
}

bool truthOf(const Value& value)
{
    if (const auto* flag = value.get<bool>())
        return *flag;
    if (const auto* number = value.get<double>())
        return *number != 0 && !std::isnan(*number);
    if (const auto* text = value.get<std::string>())
        return !text->empty();
    // Lists and objects are true even when empty.
    return !value.isUndefined() && !value.get<Value::Null>();
}

} // namespace lunvasso
