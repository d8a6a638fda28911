#pragma once

#include "runtime/Value.h"

#include <optional>

namespace lunvasso {

/// Reads an ordinary JSON object, as people write them. Throws an error that begins with `origin`
/// and quotes nothing of the text, which may hold secrets.
Value::Object parsePlainJson(std::string_view text, const std::string& origin);

/// JSON that keeps every type of Value apart. Null, flags, finite numbers and UTF-8 texts are
/// written as themselves; anything else as an object whose one key names the type:
///
///     {"count": 3, "seen": {"bools": [true, false]}, "best": {"number": "inf"}}
///
/// None for what could not be read back: a key that is not UTF-8, or too deep a nesting.
std::optional<std::string> encodeExactJson(const Value::Object& object);
/// None for anything that encodeExactJson would not write.
std::optional<Value::Object> decodeExactJson(std::string_view text);

} // namespace lunvasso
