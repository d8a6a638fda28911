/*
 * Compares the AMF3 encoder and decoder with byte sequences written out as hex. Known values must
 * match in both directions, forms used by other writers need only be read, and broken input must
 * fail with the right kind of error. That kind matters: data that stops too soon is EndedEarly,
 * while data that breaks a rule or a limit is Malformed.
 */
#include "state/store/Amf3.h"

#include <gtest/gtest.h>

#include <sstream>

namespace lunvasso {
namespace {

using Kind = amf3::Error::Kind;
using Object = Value::Object;
using Array = Value::Array;

std::string fromHex(const std::string& hex)
{
    std::istringstream words(hex);
    std::string bytes;
    // Reading into an int makes the stream parse a number, where a char would take a single
    // character. The loop ends at the first word that is not hex.
    for (int byte = 0; words >> std::hex >> byte;)
        bytes += static_cast<char>(byte);
    return bytes;
}

std::string times(int count, const std::string& hex)
{
    std::string all;
    for (; count > 0; --count)
        all += hex + ' ';
    return all;
}

// Empty when decoding succeeds. Other exceptions pass through and fail the test.
std::optional<Kind> failureOf(std::string_view bytes)
{
    try {
        amf3::decode(bytes);
        return {};
    } catch (const amf3::Error& error) {
        return error.kind;
    }
}

TEST(Amf3, WritesAndReadsEachKindOfValueInItsPublishedForm)
{
    // The integers sit on both sides of each change in length: 0x7F takes one byte after the
    // marker and 0x80 takes two. From -(1 << 28) to (1 << 28) - 1 the integer form is used, and
    // one step beyond either end the value is written as a double.
    const std::vector<std::pair<Value, std::string>> forms{
        {Value(), "00"},
        {Value::Null{}, "01"},
        {false, "02"},
        {true, "03"},
        {0x7F, "04 7F"},
        {0x80, "04 81 00"},
        {0x3FFF, "04 FF 7F"},
        {0x4000, "04 81 80 00"},
        {0x1FFFFF, "04 FF FF 7F"},
        {0x200000, "04 80 C0 80 00"},
        {(1 << 28) - 1, "04 BF FF FF FF"},
        {-1, "04 FF FF FF FF"},
        {-(1 << 28), "04 C0 80 80 00"},
        {1 << 28, "05 41 B0 00 00 00 00 00 00"},
        {-(1 << 28) - 1, "05 C1 B0 00 00 01 00 00 00"},
        {1.5, "05 3F F8 00 00 00 00 00 00"},
        {"", "06 01"},
        {"竹", "06 07 E7 AB B9"},
        {"k", "06 00"}, // The key is the first string.
        {Array{{1, "a"}, {{"5", "a"}}}, "09 05 03 35 06 03 61 01 04 01 06 04"},
        {Object{{"k", 2}}, "0A 01 00 04 02 01"}, // The outer object's traits.
        {Value::IntList{1, -2}, "0D 05 00 00 00 00 01 FF FF FF FE"},
        {Value::BoolList{true, false}, "10 05 00 0F 42 6F 6F 6C 65 61 6E 03 02"},
    };
    for (const auto& [value, hex] : forms) {
        const Object object{{"k", value}};
        // Each value is the only member, k, of an object. The wrapper puts one string and one set
        // of traits into the reference tables first, which is what the rows that refer back rely
        // on.
        const std::string bytes = fromHex("0A 0B 01 03 6B " + hex + " 01");
        EXPECT_EQ(amf3::encode(object), bytes) << hex;
        EXPECT_EQ(amf3::decode(bytes), Value(object)) << hex;
    }
}

TEST(Amf3, ReadsFormsThatOnlyOtherWritersUse)
{
    const Array one{{1}};
    const std::vector<std::pair<Value, std::string>> forms{
        {7, "05 40 1C 00 00 00 00 00 00"},
        // The same array twice; then two objects of a sealed class, the second by trait reference.
        {Array{{one, one}}, "09 05 01 09 03 01 04 01 09 02"},
        {Array{{Object{{"x", 1}}, Object{{"x", 2}}}},
         "09 05 01 0A 13 03 50 03 78 04 01 0A 01 04 02"},
        {Object{{"x", 1}, {"y", true}}, "0A 1B 01 03 78 04 01 03 79 03 01"},
        {Value::BoolList{true}, "10 03 01 01 03"},
        {one, "10 03 00 03 2A 04 01"},
        {Array{{4294967295.0}}, "0E 03 00 FF FF FF FF"},
        {Array{{1.5}}, "0F 03 00 3F F8 00 00 00 00 00 00"},
    };
    // Only decoding is checked, since the encoder writes other bytes for these values. The first
    // row shows that a 7 stored as a double equals the integer 7.
    for (const auto& [value, hex] : forms)
        EXPECT_EQ(amf3::decode(fromHex(hex)), value) << hex;
}

TEST(Amf3, NoticesEveryTruncation)
{
    // The mix of doubles, text, keyed entries and lists puts cuts inside many kinds of value. Each
    // proper prefix, the empty one included, must report an early end.
    const std::string bytes = amf3::encode({{"a", Array{{1.5, "text"}, {{"9", 300}}}},
                                            {"b", Value::IntList{1}},
                                            {"c", Value::BoolList{true}}});
    for (std::size_t size = 0; size < bytes.size(); ++size)
        EXPECT_EQ(failureOf(bytes.substr(0, size)), Kind::EndedEarly) << size;
}

TEST(Amf3, RefusesHostileBytes)
{
    // The lengths claim far more than the few bytes that follow, so they must be checked against
    // what is left rather than believed.
    for (const char* hugeLength :
         {"06 FF FF FF FF", "09 FF FF FF FF 01", "0D FF FF FF FF 00", "0A FF FF FF F3 01"})
        EXPECT_EQ(failureOf(fromHex(hugeLength)), Kind::EndedEarly) << hugeLength;

    // Each array holds the one before it twice: a million values from 150 bytes.
    std::ostringstream doubling;
    // The stream must write hex, because fromHex reads the text back as hex. Each layer is an
    // array with two references to the layer before, and a reference is written as twice its
    // index. Twenty layers give 2^20, or 1,048,576, values.
    doubling << std::hex << "09 2B 01 09 01 01";
    for (int index = 1; index <= 20; ++index)
        doubling << " 09 05 01 09 " << 2 * index << " 09 " << 2 * index;

    // The array that holds itself refers to an object still being read. The deep one stops without
    // its end, so Malformed proves that the depth limit acts before the data runs out. In the row
    // by reference, the second chain of 20 ends in a link to the first, so depth must be counted
    // through references. The long text has 2000 characters used 2000 times: 4 million from about
    // 6000 bytes.
    const std::map<std::string, std::string> cases{
        {"unknown marker", "7F"},
        {"reference to no string", "06 02"},
        {"reference to no object", "09 02"},
        {"reference to no traits", "0A 05"},
        {"externalizable", "0A 07 01"},
        {"holds itself", "09 03 01 09 00"},
        {"deep", times(100'000, "09 03 01")},
        {"deep by reference",
         "09 05 01 " + times(20, "09 03 01") + "01 " + times(20, "09 03 01") + "09 02"},
        {"doubling", doubling.str()},
        {"long text by reference",
         "09 9F 21 01 06 9F 21 " + times(2000, "41") + times(1999, "06 00")},
    };
    for (const auto& [name, hex] : cases)
        EXPECT_EQ(failureOf(fromHex(hex)), Kind::Malformed) << name;
}

} // namespace
} // namespace lunvasso
