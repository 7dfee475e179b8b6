/*
 * Writes values as JSON and reads them back to show that nothing is lost or reordered on the way.
 * Pet and Hero list their members with FIELDS, which both writer and reader follow, and ReadBack
 * joins the two for any type. Values that JSON cannot express must still give a readable document,
 * and the parser must refuse hostile text.
 */
#include "base/json/JsonReader.h"
#include "base/json/JsonWriter.h"
#include "base/math/Random.h"
#include "base/math/Saturate.h"

#include <gmock/gmock.h>

namespace vask {
namespace {

enum class Side { Left, Right };

struct Pet {
    int level = 1;

    FIELDS(level)
};

// The defaults cover the kinds of member a save may hold: text, enum, nested objects, packed
// bools, a fixed array, an empty list and an absent optional.
struct Hero {
    std::string name = "勇者";
    Side side = Side::Right;
    std::vector<Pet> pets = {{2}, {3}};
    std::vector<bool> flags = {true, false};
    std::array<float, 2> place = {0.1f, -2};
    std::vector<int> none;
    std::optional<Pet> mount;

    FIELDS(name, side, pets, flags, place, none, mount)
};

template <class T>
T ReadBack(const T& value) {
    T read{};
    // Unknown fields are rejected, so a name that the writer spells differently from the reader
    // fails here.
    const Status status = FromJsonText(ToJson(value), read, UnknownFields::Reject);
    EXPECT_TRUE(status) << status.error().message;
    return read;
}

TEST(JsonWriter, WritesFieldsInOrderAndTreesAlike) {
    const std::string text = R"({"name":"勇者","side":1,"pets":[{"level":2},{"level":3}],"flags":[true,false],)"
                             R"("place":[0.1,-2],"none":[],"mount":null})";
    EXPECT_EQ(ToJson(Hero{}), text);
    // A parsed tree must keep the order of its keys to give the same text again.
    EXPECT_EQ(ToJson(*Json::Parse(text)), text);
    EXPECT_EQ(ReadBack(Hero{.mount = Pet{9}}).mount->level, 9);
}

TEST(JsonWriter, WritesObjectsPutTogetherOnTheSpot) {
    JsonWriter writer;
    writer.BeginObject().Member("a\"", "x,").Key("b").BeginArray().BeginObject().EndObject().Value(size_t{7});
    EXPECT_EQ(writer.EndArray().EndObject().Take(), R"({"a\"":"x,","b":[{},7]})");
    // Take leaves the writer empty and ready for a new document.
    EXPECT_EQ(writer.Value(true).Take(), "true");
}

TEST(JsonWriter, NumbersComeBackExactly) {
    // 2^53 + 1 is the first whole number that a double cannot hold, so this fails if integers pass
    // through one.
    const std::vector<int64_t> integers = {kMinInt64, kMaxInt64, (int64_t{1} << 53) + 1};
    // Includes the smallest float above zero and the largest finite one; the doubles below include
    // values just beyond the range of int64_t.
    std::vector<float> floats = {7.038531e-26f, 1e-45f, 1e19f, std::numeric_limits<float>::max()};
    std::vector<double> doubles = {5e-324, 0x1p63, 0x1p64, -0x1p64};
    Random random(1);
    for (int draw = 0; draw < 2000; ++draw) {
        const float fraction = random.Range(-1.0f, 1.0f);
        // Exponents run from -125 to 124 here and from -1000 to 999 for the doubles, to cover very
        // small and very large numbers.
        floats.push_back(std::ldexp(fraction, draw % 250 - 125));
        doubles.push_back(std::ldexp(random.DoubleValue(), draw - 1000));
    }
    EXPECT_EQ(ReadBack(integers), integers);
    EXPECT_EQ(ReadBack(floats), floats);
    EXPECT_EQ(ReadBack(doubles), doubles);
}

TEST(JsonWriter, TextsComeBackWhereverTheirCharactersFall) {
    std::string text;
    for (int c = 0; c < 128; ++c) text += static_cast<char>(c);
    // Each repeat is 11 bytes long, an odd number, so characters and escapes fall on ever
    // different offsets of a buffer whose size is a power of two.
    for (int repeat = 0; repeat < 3000; ++repeat) text += "勇\"😀\\\x01z";
    text.append(10000, '\x1F');
    EXPECT_TRUE(ReadBack(text) == text);
}

TEST(JsonWriter, WhatJsonCannotHoldDoesNotSpoilTheDocument) {
    EXPECT_EQ(ReadBack(NAN), 0);
    EXPECT_EQ(ReadBack(INFINITY), std::numeric_limits<float>::max());
    EXPECT_EQ(ReadBack(-HUGE_VAL), std::numeric_limits<double>::lowest());
    // The first bad byte announces a longer character but is followed by a quote. Only the bad
    // byte may be replaced; the quote has to survive.
    EXPECT_EQ(ReadBack(std::string("a\xE5\"\xFF")), "a\uFFFD\"\uFFFD");
}

TEST(Json, RefusesHostileText) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // Nesting that would exhaust the stack of a careless recursive parser, a number beyond double,
    // invalid UTF-8, and text behind a zero byte. The explicit length 4 keeps that zero and the
    // "x" in the string.
    for (const std::string& text : {deep, std::string("1e999"), std::string("\"\xFF\""), std::string("{}\0x", 4)}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
}

}  // namespace
}  // namespace vask
