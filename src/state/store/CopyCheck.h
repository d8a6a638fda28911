#pragma once

#include "runtime/Value.h"

#include <cstdint>
#include <string>
#include <string_view>

/// What lets a store tell a copy that was changed after it was written from one that was not: a
/// CRC-32 of the copy's content in AMF3. A file carries it after the object, where readers that
/// know nothing of it never look; a local store, which has no "after", as one more key. A copy
/// without a check, as older versions wrote them all, is simply taken as it reads.
namespace lunvasso::copyCheck {

enum class Verdict {
    Unchecked, ///< Written without a check.
    Sound,     ///< The check matches.
    Damaged    ///< Something in it changed since it was written.
};

/// The key under which a local store keeps its check.
inline constexpr std::string_view CHECK_KEY = "savelastChecksum";

std::uint32_t crc32(std::string_view bytes);

/// A file's bytes: the encoded object, then its check; a damaged copy, kept as one, gets a check
/// that does not match.
std::string sealed(std::string encoded, Verdict verdict = Verdict::Sound);

struct Unsealed {
    std::string_view encoded; ///< The object without what follows it.
    Verdict verdict;
};
Unsealed unsealed(std::string_view bytes);

/// Adds the check of the rest of the object to it.
void stamp(Value::Object& copy);
/// Takes the check out of the object, and tells whether the rest matches it.
Verdict unstamp(Value::Object& copy);

/// Mends what one of the forms of a copy could not hold, so that no form refuses it: a key that is
/// not UTF-8 has its bad bytes replaced, and an empty key, or a mended one that would take the
/// place of another, is dropped. Nested keys too. Answers whether anything changed.
bool mend(Value::Object& object);

} // namespace lunvasso::copyCheck
