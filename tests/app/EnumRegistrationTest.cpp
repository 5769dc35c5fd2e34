// The enums the engine and the game register for content: names, values and the field codec agree.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameSetup.h"
#include "engine/app/EngineSetup.h"
#include "engine/physics/PhysicsValues2D.h"
#include "foundation/globals/GameMode.h"
#include "tests/support/TestEngine.h"

namespace {

class EnumRegistrationTest : public ::testing::Test {
protected:
    EnumRegistrationTest() {
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
    }
    TypeRegistry& registry = TypeRegistry::Instance();
};

// Each name reads to its value and the value names it again, directly and through the codec that
// content and saves use (a name or a number in, a number out). A name given twice, or two names
// for one value, would make one of them unreachable.
TEST_F(EnumRegistrationTest, EveryNameRoundTripsThroughItsValueAndTheFieldCodec) {
    std::vector<const EnumInfo*> enums = registry.AllEnums();
    ASSERT_NE(registry.FindEnum(typeid(RigidbodyType2D)), nullptr);
    ASSERT_NE(registry.FindEnum(typeid(GameMode)), nullptr);
    LogCapture logs;
    for (const EnumInfo* e : enums) {
        SCOPED_TRACE(e->name);
        EXPECT_FALSE(e->values.empty());
        ASSERT_TRUE(e->read && e->write);
        std::set<std::string> names;
        std::set<int64_t> values;
        for (const auto& [name, value] : e->values) {
            SCOPED_TRACE(name);
            EXPECT_TRUE(names.insert(name).second) << "the name is registered twice";
            EXPECT_TRUE(values.insert(value).second) << "the value has two names";

            int64_t byName = -1;
            ASSERT_TRUE(e->ValueOf(name, byName));
            EXPECT_EQ(byName, value);
            EXPECT_EQ(registry.EnumName(e->type, byName), name);

            FieldReadContext ctx;
            ctx.file = "EnumRegistrationTest";
            int64_t read = -1;
            ASSERT_TRUE(e->read(ordered_json(name), ctx, read));
            EXPECT_EQ(read, value);
            ordered_json written;
            e->write(read, written);
            EXPECT_TRUE(written.is_number_integer()) << written.dump();
            int64_t again = -1;
            ASSERT_TRUE(e->read(written, ctx, again));
            EXPECT_EQ(registry.EnumName(e->type, again), name);
        }
    }
    EXPECT_EQ(logs.Count(LogLevel::Error), 0) << logs.Dump();
}

TEST_F(EnumRegistrationTest, NamesByValueAndUnknownsAreEmptyOrReported) {
    EXPECT_EQ(registry.EnumName(RigidbodyType2D::Kinematic), "Kinematic");
    EXPECT_EQ(registry.EnumName(GameMode::MiddleAge), "MiddleAge");
    EXPECT_EQ(registry.EnumName(static_cast<RigidbodyType2D>(42)), "");

    // An unknown name is an error naming the enum and keeps the value.
    const EnumInfo* body = registry.FindEnum(typeid(RigidbodyType2D));
    ASSERT_NE(body, nullptr);
    LogCapture logs;
    FieldReadContext ctx;
    ctx.file = "Prefabs/Crate.json";
    int64_t value = 7;
    EXPECT_FALSE(body->read(ordered_json("Floating"), ctx, value));
    EXPECT_EQ(value, 7);
    EXPECT_TRUE(
        logs.Contains(LogLevel::Error, "unknown value \"Floating\" for enum RigidbodyType2D"))
        << logs.Dump();
}

}  // namespace
