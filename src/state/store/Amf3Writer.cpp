/*
 * Writes an object in one pass: write chooses the form by the type that a value holds, and
 * containers call it again for what is in them. strings_ and traitsWritten_ remember what has gone
 * out, numbered as Reader will number it, so a string must be entered exactly when it is written
 * in full. A Writer serves one encode, which moves its bytes out at the end.
 */
#include "runtime/Numbers.h"
#include "state/store/Amf3.h"

#include <bit>
#include <unordered_map>
#include <utility>

namespace lunvasso::amf3 {

namespace {

/// Enough for a whole game, so that a save allocates its bytes once.
constexpr std::size_t USUAL_SIZE = 4096;

/// Repeated strings and traits are written as references. Values share nothing, so objects never
/// are.
class Writer {
public:
    std::string encode(const Value::Object& object)
    {
        bytes_.reserve(USUAL_SIZE);
        strings_.reserve(object.size());
        write(object);
        return std::move(bytes_);
    }

private:
    void write(const Value& value)
    {
        std::visit([this](const auto& content) { write(content); }, value.content());
    }

    void write(Value::Undefined /*nothing*/) { put(Marker::Undefined); }
    void write(Value::Null /*nothing*/) { put(Marker::Null); }
    void write(bool flag) { put(flag ? Marker::True : Marker::False); }

    void write(double number)
    {
        // A fraction does not survive the way through int and back, so 2.5 becomes a double. So
        // does 268435456, whole but one above INTEGER_MAX.
        const int whole = toInt(number);
        const auto bits = std::bit_cast<std::uint64_t>(number);
        // Comparing the bits leaves minus zero to the doubles.
        if (whole >= INTEGER_MIN && whole <= INTEGER_MAX &&
            bits == std::bit_cast<std::uint64_t>(static_cast<double>(whole))) {
            put(Marker::Integer);
            // Keeps the low 29 bits of the two's complement: -1 goes out as 0x1FFFFFFF, from which
            // the reader restores the sign.
            putU29(static_cast<std::uint32_t>(whole) & 0x1FFFFFFF);
        } else {
            put(Marker::Double);
            putBigEndian(bits);
        }
    }

    void write(const std::string& text)
    {
        put(Marker::String);
        putString(text);
    }

    void write(const Value::Array& array)
    {
        put(Marker::Array);
        putLength(array.dense.size());
        putMembers(array.named);
        for (const Value& element : array.dense)
            write(element);
    }

    void write(const Value::Object& object)
    {
        put(Marker::Object);
        // The flag is set before the members are written, so an object nested in the first already
        // refers to its traits. The first head is 0x0B, later ones are 0x01.
        if (std::exchange(traitsWritten_, true)) {
            putU29(INLINE_VALUE); // Refers to the first traits, the only ones.
        } else {
            putU29(INLINE_VALUE | INLINE_TRAITS | DYNAMIC_TRAITS);
            putString("");
        }
        putMembers(object);
    }

    void write(const Value::IntList& list)
    {
        putVectorHead(Marker::IntVector, list.size());
        // putBigEndian takes its width from its argument's type, so this cast is what makes each
        // element four bytes.
        for (const int element : list)
            putBigEndian(static_cast<std::uint32_t>(element));
    }

    void write(const Value::BoolList& list)
    {
        putVectorHead(Marker::ObjectVector, list.size());
        putString(BOOLEAN_TYPE);
        for (const bool element : list)
            write(element);
    }

    void putVectorHead(Marker marker, std::size_t length)
    {
        put(marker);
        putLength(length);
        putByte(0); // Its length is not fixed.
    }

    void putMembers(const Value::Object& members)
    {
        for (const auto& [key, value] : members) {
            // Written out, an empty key would end the list early, and the bytes after it would be
            // misread.
            if (key.empty())
                continue;
            putString(key);
            write(value);
        }
        putString("");
    }

    void putString(std::string_view text)
    {
        if (!text.empty()) {
            // The size is taken before the insertion, so the first string gets 0, the next new one
            // 1.
            const auto [known, isNew] =
                strings_.try_emplace(text, static_cast<std::uint32_t>(strings_.size()));
            if (!isNew) {
                // The shift leaves the lowest bit clear, which marks a reference: string 3 goes
                // out as 6.
                putU29(known->second << 1);
                return;
            }
        }
        putLength(text.size());
        bytes_ += text;
    }

    void putLength(std::size_t length)
    {
        putU29(static_cast<std::uint32_t>(length << 1) | INLINE_VALUE);
    }

    /// Seven bits to a byte, the top bit saying that more follow; a fourth byte has all eight.
    void putU29(std::uint32_t number)
    {
        // 200 has a head of 1 and a rest of 72, so it becomes 0x81 0x48. From 2097152 on, leading
        // zero groups are written too, because the reader takes eight bits only from a fourth
        // byte.
        const bool fourBytes = number >= 1 << 21;
        const std::uint32_t head = number >> (fourBytes ? 8 : 7);
        for (int shift = 14; shift >= 0; shift -= 7) {
            if (fourBytes || head >> shift != 0)
                putByte(head >> shift | 0x80);
        }
        putByte(fourBytes ? number : number & 0x7F);
    }

    template <class Unsigned>
    void putBigEndian(Unsigned number)
    {
        for (int byte = sizeof number - 1; byte >= 0; --byte)
            putByte(number >> 8 * byte);
    }

    void put(Marker marker) { bytes_ += static_cast<char>(marker); }
    void putByte(std::uint64_t lowByte) { bytes_ += static_cast<char>(lowByte & 0xFF); }

    std::string bytes_;
    // The keys are views, so the texts behind them must stay unchanged until encode returns.
    std::unordered_map<std::string_view, std::uint32_t> strings_;
    bool traitsWritten_ = false;
};

} // namespace

std::string encode(const Value::Object& object)
{
    return Writer().encode(object);
}

} // namespace lunvasso::amf3
