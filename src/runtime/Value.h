#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lunvasso {

/// A value whose type is known only at run time: what settings and stores hold. Copies share
/// nothing. Whole numbers and reals are one type.
class Value {
public:
    struct Undefined {
        friend bool operator==(Undefined, Undefined) = default;
    };
    struct Null {
        friend bool operator==(Null, Null) = default;
    };
    using Object = std::map<std::string, Value, std::less<>>;
    struct Array {
        std::vector<Value> dense;
        Object named; ///< Entries under other keys, and those beyond a gap.

        bool operator==(const Array& other) const;
    };
    using IntList = std::vector<int>;
    using BoolList = std::vector<bool>;
    using Content =
        std::variant<Undefined, Null, bool, double, std::string, Array, Object, IntList, BoolList>;

    Value() = default;
    Value(Null null) : content_(null) {}
    Value(bool flag) : content_(flag) {}
    Value(int number) : content_(static_cast<double>(number)) {}
    Value(double number) : content_(number) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(Array array) : content_(std::move(array)) {}
    Value(Object object) : content_(std::move(object)) {}
    Value(IntList list) : content_(std::move(list)) {}
    Value(BoolList list) : content_(std::move(list)) {}

    const Content& content() const { return content_; }
    /// The content if it is of that type, else null.
    template <class T>
    const T* get() const
    {
        return std::get_if<T>(&content_);
    }
    bool isUndefined() const { return get<Undefined>() != nullptr; }

    /// A number cut toward zero, 1 for true, the number that a text spells; else 0.
    int toInt() const;
    /// As toInt, but beyond the range of an int, as seconds since the epoch are from 2038 on.
    double toWholeNumber() const;

    bool operator==(const Value& other) const;

private:
    Content content_;
};

/// The value under the key; undefined when there is none.
const Value& valueOf(const Value::Object& object, std::string_view key);
/// False for false, 0, NaN, an empty text, null and undefined; true for anything else.
bool truthOf(const Value& value);

} // namespace lunvasso
