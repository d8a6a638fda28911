/*
 * Converts between JSON text and Value objects in two forms. The plain form takes ordinary JSON as
 * it stands, while the exact form wraps what JSON cannot express in an object with a single type
 * key. Both readers go through parse(), which limits the nesting before any recursive conversion
 * starts, and share readObject() and readList(), which take the form's own reader as an argument.
 * ExactWriter mirrors readExact(), so a type added to one needs its counterpart in the other.
 * Failures travel as exceptions as far as the three public functions, which turn them into a
 * message or into nullopt.
 */
#include "host/storage/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lunvasso {
namespace {

using Json = nlohmann::json;

/// Values are converted by recursion, so a file must not decide how deep that goes.
constexpr int maxDepth = 256;

/// JSON that is well formed but is no Value.
struct Misshapen : std::exception {};

Json parse(std::string_view text)
{
    // The callback runs during parsing, so too deep a text is abandoned before its whole tree is
    // built.
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
        if (depth > maxDepth)
            throw Misshapen();
        return true;
    });
}

using Reader = Value (*)(const Json&);

// get_ref() throws a type_error when the JSON is not an object. decodeExactJson() relies on that
// to refuse a text whose root is something else.
Value::Object readObject(const Json& json, Reader read)
{
    Value::Object object;
    for (const auto& [key, member] : json.get_ref<const Json::object_t&>())
        object.emplace(key, read(member));
    return object;
}

std::vector<Value> readList(const Json& json, Reader read)
{
    std::vector<Value> list;
    for (const Json& element : json.get_ref<const Json::array_t&>())
        list.push_back(read(element));
    return list;
}

// Every number becomes a double, so an integer beyond 2^53 may be rounded: 9007199254740993 reads
// as 9007199254740992. What is left at the end must be a string; an array or object makes get()
// throw.
Value readScalar(const Json& json)
{
    if (json.is_null())
        return Value::Null();
    if (json.is_boolean())
        return json.get<bool>();
    if (json.is_number())
        return json.get<double>();
    return json.get<std::string>();
}

// Type keys mean nothing here: {"ints": [1]} stays an object with a member "ints".
Value readPlain(const Json& json)
{
    if (json.is_object())
        return readObject(json, readPlain);
    if (json.is_array())
        return Value::Array{readList(json, readPlain), {}};
    return readScalar(json);
}

double readUnboundedNumber(const std::string& name)
{
    using Limits = std::numeric_limits<double>;
    if (name == "nan")
        return Limits::quiet_NaN();
    if (name == "inf" || name == "-inf")
        return name == "inf" ? Limits::infinity() : -Limits::infinity();
    throw Misshapen();
}

template <class Whole>
Whole readWhole(const Json& json)
{
    using Limits = std::numeric_limits<Whole>;
    const auto number = json.get<double>();
    // The range is checked on the double, which holds every int and unsigned char exactly, so the
    // cast cannot overflow. For bytes, 255 passes and 256 is refused; 2.0 is refused too, because
    // it was parsed as a floating-point number.
    if (!json.is_number_integer() || number < Limits::min() || number > Limits::max())
        throw Misshapen();
    return static_cast<Whole>(number);
}

template <class Whole>
std::vector<Whole> readWholes(const Json& json)
{
    std::vector<Whole> list;
    for (const Json& element : json.get_ref<const Json::array_t&>())
        list.push_back(readWhole<Whole>(element));
    return list;
}

Value readExact(const Json& json)
{
    if (!json.is_object())
        return readScalar(json);
    // Every object below the root is a type wrapper with exactly one key. A real object arrives as
    // {"object": {...}}, so its own members cannot be mistaken for a type.
    if (json.size() != 1)
        throw Misshapen();

    const std::string& type = json.begin().key();
    const Json& content = json.front();
    if (type == "undefined")
        return {};
    if (type == "number")
        return readUnboundedNumber(content.get<std::string>());
    if (type == "object")
        return readObject(content, readExact);
    // at() throws when "dense" or "named" is missing, so both must be there even if they are
    // empty.
    if (type == "array")
        return Value::Array{readList(content.at("dense"), readExact),
                            readObject(content.at("named"), readExact)};
    if (type == "ints")
        return readWholes<int>(content);
    if (type == "bools")
        return content.get<Value::BoolList>();
    if (type == "bytes") {
        const auto bytes = readWholes<unsigned char>(content);
        return std::string(bytes.begin(), bytes.end());
    }
    throw Misshapen();
}

// Ignoring drops a bad byte and replacing puts U+FFFD in its stead, so the two dumps are equal
// only when there was no bad byte.
bool isUtf8(const Json& text)
{
    // The two handlers differ only in what they do with a bad byte.
    return text.dump(-1, ' ', false, Json::error_handler_t::ignore) ==
           text.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A visitor for std::visit, with one overload for each type of content. Objects and arrays call it
// again for their elements.
class ExactWriter {
public:
    Json members(const Value::Object& object) const
    {
        Json json = Json::object();
        for (const auto& [key, value] : object)
            json[key] = std::visit(*this, value.content());
        return json;
    }

    Json operator()(Value::Undefined) const { return tagged("undefined", nullptr); }
    Json operator()(Value::Null) const { return nullptr; }
    Json operator()(bool flag) const { return flag; }
    Json operator()(const Value::IntList& list) const { return tagged("ints", list); }
    Json operator()(const Value::BoolList& list) const { return tagged("bools", list); }
    Json operator()(const Value::Object& object) const { return tagged("object", members(object)); }

    Json operator()(double number) const
    {
        // The library would dump NaN and the infinities as null, which would read back as Null;
        // hence the names.
        if (std::isnan(number))
            return tagged("number", "nan");
        if (std::isinf(number))
            return tagged("number", number > 0 ? "inf" : "-inf");
        return number;
    }

    Json operator()(const std::string& text) const
    {
        if (Json json = text; isUtf8(json))
            return json;
        // A lone byte 0xFF, for example, becomes {"bytes": [255]}.
        return tagged("bytes", std::vector<unsigned char>(text.begin(), text.end()));
    }

    Json operator()(const Value::Array& array) const
    {
        Json dense = Json::array();
        for (const Value& element : array.dense)
            dense.push_back(std::visit(*this, element.content()));
        return tagged("array", {{"dense", std::move(dense)}, {"named", members(array.named)}});
    }

private:
    static Json tagged(const char* type, Json content)
    {
        return Json::object({{type, std::move(content)}});
    }
};

} // namespace

Value::Object parsePlainJson(std::string_view text, const std::string& origin)
{
    try {
        if (const Json json = parse(text); json.is_object())
            return readObject(json, readPlain);
    } catch (const Json::parse_error& error) {
        // error.byte counts from 1, so the text before it is one shorter. If the bad character is
        // byte 5 and two newlines come before it, the reported line is 3.
        const auto before = text.substr(0, error.byte - 1);
        const auto line = 1 + std::count(before.begin(), before.end(), '\n');
        throw std::runtime_error(origin + ':' + std::to_string(line) + ": not valid JSON");
    } catch (const Json::out_of_range&) {
        // The parser raises this for a number that no double can hold, such as 1e999.
        throw std::runtime_error(origin + ": a number is too large");
    } catch (const Misshapen&) {
        throw std::runtime_error(origin + ": nested too deeply");
    }
    throw std::runtime_error(origin + ": not a JSON object");
}

std::optional<std::string> encodeExactJson(const Value::Object& object)
{
    try {
        std::string text = ExactWriter().members(object).dump() + '\n';
        // Reading the text back applies the depth limit to what was written. A nested object takes
        // two levels of JSON and an array three, so values reach the limit sooner than their own
        // depth suggests.
        if (decodeExactJson(text))
            return text;
        return {};
    } catch (const Json::exception&) {
        return {};
    }
}

std::optional<Value::Object> decodeExactJson(std::string_view text)
{
    try {
        return readObject(parse(text), readExact);
    } catch (const Json::exception&) {
        return {};
    } catch (const Misshapen&) {
        return {};
    }
}

} // namespace lunvasso
