/*
 * Tests how the type registry names types and how enums are read and written. One test asks for an
 * unregistered type and counts the warnings in a LogCapture; the other registers an enum and
 * passes names and numbers through its FieldCodec.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/data/Reflect.h"
#include "tests/support/TestEngine.h"

namespace registrytest {

// Must stay unregistered and unused elsewhere in this program: the registry is shared, and the
// warning comes on first use only.
struct Forgotten {
    int count = 3;
    static void Reflect(TypeBuilder<Forgotten>& b) { b.Field("count", &Forgotten::count); }
};

struct Known {};

enum class Axis : uint8_t { Horizontal = 0, Vertical = 1 };

}  // namespace registrytest

namespace {

using namespace registrytest;

// A forgotten registration still works (content cannot name the type), but says so once.
TEST(TypeRegistryTest, ATypeUsedBeforeItIsRegisteredIsRegisteredWithAWarningNamingIt) {
    TypeRegistry& registry = TypeRegistry::Instance();
    LogCapture logs;
    const TypeInfo& info = registry.Get<Forgotten>();
    EXPECT_EQ(info.name, "registrytest.Forgotten");
    ASSERT_NE(info.FindField("count"), nullptr) << "its Reflect still ran";
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1) << logs.Dump();
    EXPECT_TRUE(logs.Contains(LogLevel::Warning, "[TypeRegistry] registrytest.Forgotten"))
        << logs.Dump();

    registry.Get<Forgotten>();
    registry.Register<Known>("Tests.Known");
    registry.Get<Known>();
    EXPECT_EQ(logs.Count(LogLevel::Warning), 1) << logs.Dump();
}

TEST(TypeRegistryTest, TypedEnumRegistrationNamesValuesAndReadsNamesAndNumbers) {
    TypeRegistry& registry = TypeRegistry::Instance();
    registry.RegisterEnum<Axis>({{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}});
    EXPECT_EQ(registry.EnumName(Axis::Vertical), "Vertical");
    EXPECT_EQ(registry.EnumName(static_cast<Axis>(9)), "");
    EXPECT_EQ(registry.EnumName(typeid(int), 0), "") << "not an enum";

    FieldReadContext ctx;
    // The failing reads below are intended, so they are kept out of the log.
    ctx.logErrors = false;
    Axis axis = Axis::Horizontal;
    EXPECT_TRUE(FieldCodec<Axis>::Read(axis, ordered_json("Vertical"), ctx));
    EXPECT_EQ(axis, Axis::Vertical);
    EXPECT_TRUE(FieldCodec<Axis>::Read(axis, ordered_json(0), ctx));
    EXPECT_EQ(axis, Axis::Horizontal);
    // The underlying type bounds numbers; unknown names and other kinds keep the value.
    EXPECT_FALSE(FieldCodec<Axis>::Read(axis, ordered_json(300), ctx));
    // 300 does not fit in uint8_t, and 1.5 is no integer. The last good read left Horizontal,
    // which must still be there after all three refusals.
    EXPECT_FALSE(FieldCodec<Axis>::Read(axis, ordered_json("Diagonal"), ctx));
    EXPECT_FALSE(FieldCodec<Axis>::Read(axis, ordered_json(1.5), ctx));
    EXPECT_EQ(axis, Axis::Horizontal);
    ordered_json out;
    // Writing gives the number, although reading takes a name as well.
    FieldCodec<Axis>::Write(Axis::Vertical, out);
    EXPECT_EQ(out, ordered_json(1));
}

}  // namespace
