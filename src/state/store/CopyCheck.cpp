/*
 * Adds a CRC-32 to an object and tests it later, in two forms: sealed and unsealed keep it in the
 * bytes behind the encoded object, stamp and unstamp in a member of the object itself. Both tests
 * tell a check that is absent, Unchecked, from one that does not match, Damaged. Apart from these,
 * mend makes the keys at all depths of arrays and objects well-formed UTF-8, and reports whether
 * it changed anything.
 */
#include "state/store/CopyCheck.h"

#include "state/store/Amf3.h"

#include <array>

namespace lunvasso::copyCheck {

namespace {

/// Opens the eight bytes after a checked object; its CRC follows, big-endian.
constexpr std::string_view SEAL_MARK = "LvCk";
constexpr std::size_t SEAL_SIZE = SEAL_MARK.size() + 4;
constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";

// The remainders of all byte values, worked out at compile time, so that crc32 needs one lookup
// for a byte in place of eight steps.
constexpr std::array<std::uint32_t, 256> CRC_TABLE = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t index = 0; index < table.size(); ++index) {
        std::uint32_t remainder = index;
        for (int bit = 0; bit < 8; ++bit)
            remainder = (remainder & 1) ? 0xEDB88320U ^ (remainder >> 1) : remainder >> 1;
        table[index] = remainder;
    }
    return table;
}();

std::string bigEndian(std::uint32_t number)
{
    std::string bytes(4, '\0');
    for (int index = 3; index >= 0; --index, number >>= 8)
        bytes[index] = static_cast<char>(number & 0xFF);
    return bytes;
}

std::uint32_t readBigEndian(std::string_view bytes)
{
    std::uint32_t number = 0;
    for (const char byte : bytes)
        number = (number << 8) | static_cast<unsigned char>(byte);
    return number;
}

/// The length of the well-formed UTF-8 sequence at the start, or 0.
std::size_t sequenceAt(std::string_view text)
{
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    // Read before any length is tested, so the text must not be empty.
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    // Gives 0 for 0x80 to 0xC1: bytes that only continue a sequence, and two leads that could open
    // only overlong forms.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length)
        return 0;
    // The second byte's range also excludes overlong forms, surrogates and what lies beyond
    // U+10FFFF.
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    // ED A0 80 would be the surrogate U+D800; after ED the second byte may be at most 9F, so the
    // result is 0.
    if (byte(1) < low || byte(1) > high)
        return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if ((byte(index) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

/// The text with each byte that begins no well-formed sequence replaced.
std::string mendedText(std::string_view text)
{
    std::string mended;
    while (!text.empty()) {
        const std::size_t length = sequenceAt(text);
        mended += length ? text.substr(0, length) : REPLACEMENT;
        // At least one byte has to go, or the loop would not end. A cut-off E2 82 thus gives two
        // replacements, one for each byte.
        text.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return mended;
}

bool mendValue(Value& value);

bool mendMembers(Value::Object& object)
{
    bool changed = false;
    Value::Object mended;
    for (auto& [key, member] : object) {
        // Unlike ||, this operator calls mendValue even when a change is already known, so no
        // later member is skipped.
        changed |= mendValue(member);
        std::string name = mendedText(key);
        // Different keys may become the same: FE and FF both turn into one replacement character.
        // The first to come keeps the name and the other member is dropped, which counts as a
        // change, as does dropping an empty key.
        changed |= name != key || name.empty() || mended.contains(name);
        if (!name.empty())
            mended.try_emplace(std::move(name), std::move(member));
    }
    // Needed even if nothing changed, since the members have been moved out of the old object.
    object = std::move(mended);
    return changed;
}

bool mendValue(Value& value)
{
    if (const auto* array = value.get<Value::Array>()) {
        // The mending is done on a copy, which replaces the value only if something changed.
        Value::Array copy = *array;
        bool changed = mendMembers(copy.named);
        for (Value& element : copy.dense)
            changed |= mendValue(element);
        if (changed)
            value = std::move(copy);
        return changed;
    }
    if (const auto* object = value.get<Value::Object>()) {
        Value::Object copy = *object;
        if (!mendMembers(copy))
            return false;
        value = std::move(copy);
        return true;
    }
    // What is left has no keys; a text held as a value stays as it is.
    return false;
}

} // namespace

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : bytes)
        crc = CRC_TABLE[(crc ^ static_cast<unsigned char>(byte)) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFU;
}

std::string sealed(std::string encoded, Verdict verdict)
{
    // Flipping one bit makes the check wrong on purpose, so that bytes known to be damaged read
    // back as Damaged. Unchecked ones get a matching check and read back as Sound.
    const std::uint32_t check = crc32(encoded) ^ (verdict == Verdict::Damaged ? 1U : 0U);
    encoded += SEAL_MARK;
    encoded += bigEndian(check);
    return encoded;
}

Unsealed unsealed(std::string_view bytes)
{
    // The size is tested first, because the unsigned subtraction would wrap around for shorter
    // bytes.
    if (bytes.size() < SEAL_SIZE || bytes.substr(bytes.size() - SEAL_SIZE, 4) != SEAL_MARK)
        return {bytes, Verdict::Unchecked};
    const std::string_view encoded = bytes.substr(0, bytes.size() - SEAL_SIZE);
    // Of 108 bytes the first 100 are the object, then come four of mark and four of CRC.
    const bool matches = crc32(encoded) == readBigEndian(bytes.substr(bytes.size() - 4));
    return {encoded, matches ? Verdict::Sound : Verdict::Damaged};
}

void stamp(Value::Object& copy)
{
    // An old stamp must go first, as unstamp computes the CRC without one.
    copy.erase(std::string(CHECK_KEY));
    // The right side is evaluated first, so the object is encoded before the key is in it. A
    // double holds any 32-bit number exactly.
    copy[std::string(CHECK_KEY)] = static_cast<double>(crc32(amf3::encode(copy)));
}

Verdict unstamp(Value::Object& copy)
{
    const auto found = copy.find(CHECK_KEY);
    if (found == copy.end())
        return Verdict::Unchecked;
    // Moved out before erase destroys it.
    const Value check = std::move(found->second);
    copy.erase(found);
    const auto* number = check.get<double>();
    // The object is encoded afresh, so a change in the bytes that encode gives for the same
    // content would turn existing stamps into Damaged. A stamp that is not a number is Damaged
    // too.
    return number && *number == static_cast<double>(crc32(amf3::encode(copy))) ? Verdict::Sound
                                                                               : Verdict::Damaged;
}

bool mend(Value::Object& object)
{
    return mendMembers(object);
}

} // namespace lunvasso::copyCheck
