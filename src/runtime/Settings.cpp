/*
 * Looks settings up by name and checks their type on the way out. The public getters all go
 * through one template, which turns a missing name and a wrong type into the same error. The
 * references they return point into this object and last no longer than it does.
 */
#include "runtime/Settings.h"

#include <stdexcept>

namespace lunvasso {

template <class T>
const T& Settings::get(std::string_view name, std::string_view typeName) const
{
    // A missing name yields the undefined value, which holds no T, so it falls through to the
    // throw as well.
    if (const T* value = valueOf(values_, name).get<T>())
        return *value;
    throw std::runtime_error("the setting \"" + std::string(name) + "\" must be " +
                             std::string(typeName));
}

const std::string& Settings::text(std::string_view name) const
{
    return get<std::string>(name, "a text");
}

double Settings::number(std::string_view name) const
{
    return get<double>(name, "a number");
}

bool Settings::flag(std::string_view name) const
{
    return get<bool>(name, "true or false");
}

const Value::Object& Settings::object(std::string_view name) const
{
    return get<Value::Object>(name, "an object");
}

const std::vector<Value>& Settings::list(std::string_view name) const
{
    // Only an Array passes; an IntList or a BoolList is another type and throws.
    return get<Value::Array>(name, "a list").dense;
}

} // namespace lunvasso
