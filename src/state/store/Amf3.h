#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <stdexcept>

/// Action Message Format 3, the published serialisation in which the store's files are written.
/// docs/save-format.md tells which form each kind of value takes.
namespace lunvasso::amf3 {

enum class Marker : std::uint8_t {
    Undefined = 0x00,
    Null = 0x01,
    False = 0x02,
    True = 0x03,
    Integer = 0x04,
    Double = 0x05,
    String = 0x06,
    Array = 0x09,
    Object = 0x0A,
    IntVector = 0x0D,
    UintVector = 0x0E,
    DoubleVector = 0x0F,
    ObjectVector = 0x10
};

/// Integers have 29 bits; any other number is a double.
inline constexpr int INTEGER_MIN = -(1 << 28);
inline constexpr int INTEGER_MAX = (1 << 28) - 1;

// The low bits of the number that opens a string, an array, a vector or an object.
inline constexpr std::uint32_t INLINE_VALUE = 1; ///< Clear: the rest is a reference.
inline constexpr std::uint32_t INLINE_TRAITS = 2;
inline constexpr std::uint32_t EXTERNAL_TRAITS = 4;
inline constexpr std::uint32_t DYNAMIC_TRAITS = 8;

/// The element type of the object vector that holds a list of truth values.
inline constexpr std::string_view BOOLEAN_TYPE = "Boolean";

/// How deep the values that decode accepts may be nested, references followed.
inline constexpr int DEPTH_MAX = 32;
/// Roughly the bytes of memory that they may take, references followed: many times the largest
/// game.
inline constexpr std::size_t WEIGHT_MAX = 2 << 20;

struct Error : std::runtime_error {
    enum class Kind { EndedEarly, Malformed };

    Error(Kind failure, const char* what) : std::runtime_error(what), kind(failure) {}

    Kind kind;
};

/// One anonymous dynamic object. The format has no room for an empty key: it is left out.
std::string encode(const Value::Object& object);
/// The first value in the bytes, which may be anything at all. Throws Error.
Value decode(std::string_view bytes);

} // namespace lunvasso::amf3
