#include "runtime/Value.h"

#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>

namespace lunvasso {

bool Value::Array::operator==(const Array& other) const = default;

bool Value::operator==(const Value& other) const = default;

int Value::toInt() const
{
    if (const auto* number = get<double>())
        return lunvasso::toInt(*number);
    if (const auto* flag = get<bool>())
        return *flag ? 1 : 0;
    if (const auto* text = get<std::string>())
        return lunvasso::toInt(parseNumber(stripped(*text)).value_or(0));
    return 0;
}

const Value& valueOf(const Value::Object& object, std::string_view key)
{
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
    return !value.isUndefined() && !value.get<Value::Null>();
}

} // namespace lunvasso
