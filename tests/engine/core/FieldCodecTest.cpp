/*
 * Checks how reflected struct fields are read from JSON and written back. Numbers registers its
 * members with a type builder, and ReadFields and WriteFields work through the resulting type
 * information. A value that does not fit its field must leave the default alone and report one
 * error to the context, which a counting subclass records.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"
#include "engine/data/Reflect.h"

namespace {

enum class Small : uint8_t { A = 1, B = 2 };

struct Numbers {
    // The defaults are not zero, so a field wrongly overwritten with 0 is noticed.
    int i = -1;
    uint8_t u8 = 9;
    int64_t i64 = -1;
    float f = -1;
    Small e = Small::A;
    // The order of registration is also the order of keys in the written JSON, which a test below
    // compares as text.
    static void Reflect(TypeBuilder<Numbers>& b) {
        b.Field("i", &Numbers::i).Field("u8", &Numbers::u8).Field("i64", &Numbers::i64);
        b.Field("f", &Numbers::f).Field("e", &Numbers::e);
    }
};

// Runs anew for each case, so Register has to accept a type it already knows.
const TypeInfo& NumbersInfo() {
    return TypeRegistry::Instance().Register<Numbers>("Tests.Numbers");
}

// Counts errors instead of logging them.
class CountingContext : public FieldReadContext {
public:
    int errors = 0;
    void Error(const std::string&) override { ++errors; }
};

struct RangeCase {
    const char* json;
    Numbers expected;
    int errors;
};

TEST(FieldCodecTest, NumbersOutOfRangeKeepTheirDefaultAndAreReported) {
    // Whole numbers written as 42.0 fit an int, but 4.5 does not. A plain cast would turn 300 into
    // 44 for u8, and 18446744073709551615 into -1 for i64. The latter equals the default, so only
    // the error count gives it away.
    const RangeCase cases[] = {
        {R"({"i": 3000000000})", {}, 1},
        {R"({"i": 1e20})", {}, 1},
        {R"({"i": -2147483648})", {.i = -2147483648}, 0},
        {R"({"i": 42.0})", {.i = 42}, 0},
        {R"({"i": 4.5})", {}, 1},
        {R"({"u8": 300})", {}, 1},
        {R"({"u8": -1})", {}, 1},
        {R"({"u8": 255})", {.u8 = 255}, 0},
        {R"({"i64": 9223372036854775807})", {.i64 = 9223372036854775807LL}, 0},
        {R"({"i64": 18446744073709551615})", {}, 1},
        {R"({"i64": 9.3e18})", {}, 1},
        {R"({"f": 1e300})", {}, 1},
        {R"({"f": 0.37})", {.f = 0.37f}, 0},
        {R"({"f": "Infinity"})", {.f = std::numeric_limits<float>::infinity()}, 0},
        {R"({"f": "fast"})", {}, 1},
        {R"({"e": 2})", {.e = Small::B}, 0},
        {R"({"e": 4096})", {}, 1},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.json);
        Numbers n;
        CountingContext ctx;
        ReadFields(NumbersInfo(), &n, ordered_json::parse(c.json), ctx);
        EXPECT_EQ(n.i, c.expected.i);
        EXPECT_EQ(n.u8, c.expected.u8);
        EXPECT_EQ(n.i64, c.expected.i64);
        EXPECT_EQ(n.f, c.expected.f);
        EXPECT_EQ(n.e, c.expected.e);
        EXPECT_EQ(ctx.errors, c.errors);
    }
}

TEST(FieldCodecTest, FloatsAreWrittenInTheirShortestRoundTripForm) {
    Numbers n;
    // Widened to double this is about 0.3700000048; the output must still read 0.37.
    n.f = 0.37f;
    ordered_json out;
    WriteFields(NumbersInfo(), &n, out);
    EXPECT_EQ(out.dump(), R"({"i":-1,"u8":9,"i64":-1,"f":0.37,"e":1})");
}

TEST(FieldCodecTest, InfinitySurvivesARoundTrip) {
    // A joint that never breaks has an infinite break force; it must not come back as 0.
    Numbers n;
    // JSON has no number for infinity, so the value needs another form, and the negative one shows
    // that its sign is kept too.
    n.f = -std::numeric_limits<float>::infinity();
    ordered_json out;
    WriteFields(NumbersInfo(), &n, out);
    Numbers back;
    FieldReadContext ctx;
    ReadFields(NumbersInfo(), &back, out, ctx);
    EXPECT_EQ(back.f, n.f);
}

}  // namespace
