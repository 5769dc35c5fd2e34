#include "engine/data/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"

namespace {
// Text nested depth levels deep ("[[[...]]]"), with more text after the deep value.
std::string Nested(int depth, const std::string& after = "") {
    return "{\"deep\":" + std::string(depth, '[') + std::string(depth, ']') + after + "}";
}

std::string ManyKeys(int count) {
    std::string text = "{";
    for (int i = 0; i < count; ++i)
        text += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    return text + "\"last\":true}";
}
}  // namespace

// Whatever nlohmann reads, the reader reads as the same tree in the same key order.
TEST(JsonReader, ReadsTheSameTreesAsTheLibrary) {
    const char* const texts[] = {
        "null",
        "  true ",
        "-12",
        "18446744073709551615",
        "1.5e300",
        R"("t\u00e9xt \ud83d\ude00")",
        "[]",
        "{}",
        R"({"z":1,"a":[1,{"y":null,"b":[]}],"m":{"q":"r"}})",
        R"([[1,2],[3,[4,[5]]],{"k":{"k":{"k":[]}}}])",
        R"({"a":1,"b":2,"c":3,"d":4,"e":5,"f":6,"g":7,"h":8,"i":9,"j":10,"k":11})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        ordered_json ours;
        ASSERT_TRUE(JsonReader::Read(text, ours));
        const ordered_json theirs = ordered_json::parse(text);
        EXPECT_EQ(ours, theirs);
        EXPECT_EQ(ours.dump(), theirs.dump());
        nlohmann::json plain;
        ASSERT_TRUE(JsonReader::Read(text, plain));
        EXPECT_EQ(plain, nlohmann::json::parse(text));
    }
}

// The library's rule for a repeated key, in both kinds of object: first place, last value.
TEST(JsonReader, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    std::string big = R"({"a":1,)";
    for (int i = 0; i < 20; ++i) big += "\"k" + std::to_string(i) + "\":0,";
    big += R"("b":2,"a":3,"k5":9})";
    for (const std::string& text : {std::string(R"({"a":1,"b":2,"a":3})"), big}) {
        ordered_json ours;
        ASSERT_TRUE(JsonReader::Read(text, ours));
        EXPECT_EQ(ours.dump(), ordered_json::parse(text).dump());
        EXPECT_EQ(ours.begin().key(), "a");
        EXPECT_EQ(ours["a"], 3);
    }
}

TEST(JsonReader, RefusesTextThatIsNotJson) {
    for (const char* text : {"", "{", "[1,]", "{\"a\" 1}", "nul", "[1] 2", "\"\xff\"", "1e400"}) {
        SCOPED_TRACE(text);
        ordered_json out = "untouched";
        std::string error;
        EXPECT_FALSE(JsonReader::Read(text, out, &error));
        EXPECT_EQ(out, "untouched");
        EXPECT_FALSE(error.empty());
    }
}

// Deeper than the limit is not JSON to the game, however the rest of the text looks; at the
// limit everything reads, and the tree can be copied and printed.
TEST(JsonReader, RefusesTextNestedDeeperThanTheLimit) {
    const int limit = JsonReader::kMaxDepth;
    ordered_json out;
    ASSERT_TRUE(JsonReader::Read(Nested(limit - 1, ",\"after\":1"), out));
    ordered_json copy = out;
    EXPECT_EQ(copy.dump(), Nested(limit - 1, ",\"after\":1"));

    for (int depth : {limit, 10000, 1000000}) {
        SCOPED_TRACE(depth);
        std::string error;
        EXPECT_FALSE(JsonReader::Read(Nested(depth, ",\"after\":1"), out, &error));
        EXPECT_NE(error.find("nested deeper than"), std::string::npos) << error;
        nlohmann::json plain;
        EXPECT_FALSE(JsonReader::Read(Nested(depth), plain));
    }
}

TEST(JsonReader, ReadsObjectsWithManyKeysInOrder) {
    const int count = 200000;
    ordered_json out;
    ASSERT_TRUE(JsonReader::Read(ManyKeys(count), out));
    ASSERT_EQ(out.size(), static_cast<size_t>(count + 1));
    auto it = out.begin();
    EXPECT_EQ(it.key(), "k0");
    EXPECT_EQ(std::prev(out.end()).key(), "last");
    EXPECT_EQ(out.find("k123456")->get<int>(), 123456);
}
