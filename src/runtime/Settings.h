#pragma once

#include "runtime/Value.h"

namespace lunvasso {

/// The build settings, by name. Asking for one that is missing or of another type throws an error
/// that names it (never its value, which may be a secret).
class Settings {
public:
    explicit Settings(Value::Object values) : values_(std::move(values)) {}

    const std::string& text(std::string_view name) const;
    double number(std::string_view name) const;
    bool flag(std::string_view name) const;
    const Value::Object& object(std::string_view name) const;
    const std::vector<Value>& list(std::string_view name) const;

private:
    template <class T>
    const T& get(std::string_view name, std::string_view typeName) const;

    Value::Object values_;
};

} // namespace lunvasso
