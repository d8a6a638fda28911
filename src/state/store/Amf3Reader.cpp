/*
 * Turns bytes into a Value by recursive descent: readValue reads a marker and hands what can nest
 * to readCompound, whose content leads back to readValue. Strings, traits and compounds are
 * entered in three tables in the order met, and a reference is an index into one of them, so a
 * change in what is entered, or when, shifts the meaning of later references. The weight and depth
 * counters run along and stop input that would expand too far. Running out of bytes throws
 * EndedEarly, any other refusal Malformed.
 */
#include "state/store/Amf3.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <utility>

namespace lunvasso::amf3 {

namespace {

[[noreturn]] void reject(const char* what)
{
    throw Error(Error::Kind::Malformed, what);
}

template <class Table>
const auto& referredTo(const Table& table, std::uint32_t index)
{
    if (index >= table.size())
        reject("a reference to nothing");
    return table[index];
}

/// Trusts nothing: no length is believed before its bytes are there, and as a reference becomes a
/// copy, it counts towards the limits with all that it refers to.
class Reader {
public:
    explicit Reader(std::string_view bytes) : rest_(bytes) {}

    Value readValue()
    {
        weigh(sizeof(Value));
        const auto marker = static_cast<Marker>(readByte());
        switch (marker) {
        case Marker::Undefined:
            return {};
        case Marker::Null:
            return Value::Null{};
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Integer:
            // Moves the sign from bit 28 to bit 31 and back down, copying it on the way:
            // 0x1FFFFFFF becomes 0xFFFFFFF8, which is -8, and then -1.
            return static_cast<std::int32_t>(readU29() << 3) >> 3;
        case Marker::Double:
            return readDouble();
        case Marker::String:
            return copyOf(readString());
        case Marker::Array:
        case Marker::Object:
        case Marker::IntVector:
        case Marker::UintVector:
        case Marker::DoubleVector:
        case Marker::ObjectVector:
            return readCompound(marker);
        }
        // Reached by a marker byte that matches no case, as the cast above accepts any byte.
        reject("a type that no store holds");
    }

private:
    struct Traits {
        std::vector<std::string_view> sealedNames;
        bool dynamic = false;
    };
    // A compound that later references may name. Weight and height are measured once, while it is
    // read, so that a copy can be charged without walking through it.
    struct Compound {
        Value value; ///< Undefined while it is being read.
        std::size_t weight = 0;
        int height = 0;
    };

    Value readCompound(Marker marker)
    {
        const std::uint32_t head = readU29();
        if (!(head & INLINE_VALUE))
            return copyOf(referredTo(compounds_, head >> 1));

        // Entered before its content is read, because compounds are numbered by where they begin:
        // an outer array is 0 and the first array inside it 1.
        Compound& compound = compounds_.emplace_back();
        const std::size_t weightBefore = weight_;
        // Starting again from 0 makes deepest_ measure this compound alone; the reach after the
        // reading brings the earlier maximum back in.
        const int deepestBefore = std::exchange(deepest_, 0);
        reach(++depth_);
        compound.value = readContent(marker, head);
        compound.weight = weight_ - weightBefore;
        // An array at depth 3 that holds one flat array reaches 4, and depth_ falls back to 2, so
        // its height is 4 - 2 = 2.
        compound.height = deepest_ - --depth_;
        reach(deepestBefore);
        return compound.value;
    }

    Value readContent(Marker marker, std::uint32_t head)
    {
        // In an object's head the bits above the first describe its traits, so they must not be
        // taken for a length.
        if (marker == Marker::Object)
            return readObject(readTraits(head));
        const std::uint32_t length = head >> 1;
        if (marker == Marker::Array)
            return readArray(length);

        readByte(); // Whether the vector's length is fixed.
        if (marker == Marker::IntVector)
            return readElements<int>(length, [this] { return static_cast<int>(readBigEndian(4)); });
        if (marker == Marker::ObjectVector)
            return readObjectVector(length);
        // Unsigned elements become doubles, since an int cannot hold those above 2147483647.
        return Value::Array{readElements<Value>(length, [&] {
            return marker == Marker::DoubleVector ? readDouble()
                                                  : static_cast<double>(readBigEndian(4));
        })};
    }

    Value::Array readArray(std::uint32_t length)
    {
        Value::Array array;
        // The length of the dense part comes first in the bytes, but the named members stand
        // between it and the dense elements.
        readMembers(array.named);
        array.dense = readValues(length);
        return array;
    }

    /// A vector of nothing but truth values is a list of them, whatever type it claims.
    Value readObjectVector(std::uint32_t length)
    {
        // Must be read though it is not used: a name that is not empty takes a place in strings_,
        // which later references count.
        readString(); // The name of its elements' type.
        std::vector<Value> elements = readValues(length);
        Value::BoolList flags;
        for (const Value& element : elements) {
            const bool* flag = element.get<bool>();
            if (!flag)
                return Value::Array{std::move(elements)};
            flags.push_back(*flag);
        }
        return flags;
    }

    const Traits& readTraits(std::uint32_t head)
    {
        // Two low bits are used up here, so a head of 1 refers to traits 0. With inline traits
        // four are, and the rest counts the sealed names: 0x0B is a dynamic object with none.
        if (!(head & INLINE_TRAITS))
            return referredTo(traits_, head >> 2);
        if (head & EXTERNAL_TRAITS)
            reject("an object that only its own class can read");
        readString(); // The name of its class.
        auto names = readElements<std::string_view>(head >> 4, [this] { return readString(); });
        return traits_.emplace_back(Traits{std::move(names), (head & DYNAMIC_TRAITS) != 0});
    }

    Value::Object readObject(const Traits& traits)
    {
        Value::Object object;
        // The right side of an assignment runs first, so the value is read before its key is
        // entered. A name that occurs twice keeps the later value.
        for (const std::string_view name : traits.sealedNames)
            object[copyOf(name)] = readValue();
        if (traits.dynamic)
            readMembers(object);
        return object;
    }

    void readMembers(Value::Object& members)
    {
        // An empty name ends the list, so no member can have one.
        for (auto name = readString(); !name.empty(); name = readString())
            members[copyOf(name)] = readValue();
    }

    std::vector<Value> readValues(std::uint32_t length)
    {
        // Nothing is reserved for the claimed length: a false one would allocate its memory at
        // once, whereas growing by one stops at the first missing byte or at the weight limit.
        std::vector<Value> values;
        while (values.size() < length)
            values.push_back(readValue());
        return values;
    }

    template <class T, class Read>
    std::vector<T> readElements(std::uint32_t length, Read read)
    {
        std::vector<T> elements;
        while (elements.size() < length) {
            // Elements read here do not all pass through readValue, so they are charged on their
            // own.
            weigh(sizeof(T));
            elements.push_back(read());
        }
        return elements;
    }

    std::string_view readString()
    {
        const std::uint32_t head = readU29();
        if (!(head & INLINE_VALUE))
            return referredTo(strings_, head >> 1);
        const std::string_view text = take(head >> 1);
        // The empty string takes no number. Writer gives it none either; if only one side counted
        // it, later references would miss by one.
        if (!text.empty())
            strings_.push_back(text);
        return text;
    }

    std::uint32_t readU29()
    {
        std::uint32_t number = 0;
        // Three bytes give seven bits each and a fourth all eight, 29 together. 0x81 0x00 is 1 <<
        // 7 | 0 = 128.
        for (int count = 0; count < 3; ++count) {
            const std::uint8_t byte = readByte();
            number = number << 7 | (byte & 0x7F);
            if (!(byte & 0x80))
                return number;
        }
        return number << 8 | readByte();
    }

    double readDouble() { return std::bit_cast<double>(readBigEndian(sizeof(double))); }
    std::uint8_t readByte() { return static_cast<std::uint8_t>(take(1).front()); }

    std::uint64_t readBigEndian(std::size_t size)
    {
        std::uint64_t number = 0;
        for (const char byte : take(size))
            number = number << 8 | static_cast<std::uint8_t>(byte);
        return number;
    }

    std::string_view take(std::size_t size)
    {
        if (size > rest_.size())
            throw Error(Error::Kind::EndedEarly, "the bytes end early");
        const std::string_view taken = rest_.substr(0, size);
        rest_.remove_prefix(size);
        return taken;
    }

    std::string copyOf(std::string_view text)
    {
        // Views into the input cost nothing until they are copied, so the charge is made here: a
        // text of 1000 bytes used 500 times weighs 500000.
        weigh(text.size());
        return std::string(text);
    }

    Value copyOf(const Compound& compound)
    {
        // readContent never returns an undefined value, so one found here belongs to a compound
        // still being read, and the reference lies inside it.
        if (compound.value.isUndefined())
            reject("a value that holds itself");
        // The charge also enters the weight of the compound around this one, so references to
        // compounds full of references add up as their copies would.
        weigh(compound.weight);
        // At depth 30 a compound of height 3 would reach 33, and is rejected.
        reach(depth_ + compound.height);
        return compound.value;
    }

    void weigh(std::size_t size)
    {
        weight_ += size;
        if (weight_ > WEIGHT_MAX)
            reject("too large");
    }

    void reach(int depth)
    {
        if (depth > DEPTH_MAX)
            reject("nested too deeply");
        deepest_ = std::max(deepest_, depth);
    }

    std::string_view rest_;
    // Views into the bytes given to the constructor, which must stay in place while the Reader
    // works.
    std::vector<std::string_view> strings_;
    // Deques, because an entry is in use while those inside it are added.
    std::deque<Traits> traits_;
    std::deque<Compound> compounds_;
    std::size_t weight_ = 0;
    int depth_ = 0;
    int deepest_ = 0; ///< The depth reached within the compound that is being read.
};

} // namespace

Value decode(std::string_view bytes)
{
    // References cannot reach beyond one call, as each has a Reader of its own. Bytes after the
    // first value are left unread.
    return Reader(bytes).readValue();
}

} // namespace lunvasso::amf3
