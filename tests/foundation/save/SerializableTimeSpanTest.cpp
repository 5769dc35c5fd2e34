#include "foundation/save/SerializableTimeSpan.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/data/JsonUtility.h"

TEST(SerializableTimeSpan, AddingCarriesIntoMinutesAndHours) {
    struct Case {
        SerializableTimeSpan start;
        int addSeconds, addMinutes, addHours;
        const char* expected;
    };
    const Case cases[] = {
        {SerializableTimeSpan(), 0, 0, 0, "0:0:0"},
        {SerializableTimeSpan(59, 59), 10, 0, 0, "1:0:9"},
        {SerializableTimeSpan(0, 50), 10, 0, 0, "0:1:0"},
        {SerializableTimeSpan(0, 0), 59, 0, 0, "0:0:59"},
        {SerializableTimeSpan(2, 59, 0), 0, 1, 0, "3:0:0"},
        {SerializableTimeSpan(1, 30, 30), 3600 * 2 + 61, 0, 0, "3:31:31"},
        {SerializableTimeSpan(0, 10, 0), 0, 125, 1, "3:15:0"},
    };
    for (const Case& c : cases) {
        SerializableTimeSpan t = c.start;
        t.AddSeconds(c.addSeconds).AddMinutes(c.addMinutes).AddHours(c.addHours);
        EXPECT_EQ(t.ToString(), c.expected) << "from " << c.start.ToString();
    }
}

TEST(SerializableTimeSpan, ConstructorsCarryTheirParts) {
    EXPECT_EQ(SerializableTimeSpan(3725).ToString(), "1:2:5");
    EXPECT_EQ(SerializableTimeSpan(61, 61).ToString(), "1:2:1");
    EXPECT_EQ(SerializableTimeSpan(1, 0, 5).ToString(), "1:0:5");
    EXPECT_EQ(SerializableTimeSpan(1, 2, 3).ToTimeSpan().count(), 3723);
}

TEST(SerializableTimeSpan, OrderComparesTotalsEqualityComparesFields) {
    const SerializableTimeSpan hour(1, 0, 0);
    EXPECT_TRUE(SerializableTimeSpan(1, 0, 1) > hour);
    EXPECT_FALSE(hour > SerializableTimeSpan(1, 0, 0));
    EXPECT_TRUE(hour >= SerializableTimeSpan(0, 60 * 60));
    EXPECT_TRUE(SerializableTimeSpan(59, 59) < hour);
    EXPECT_TRUE(hour <= hour);

    // 0:0:60 can only come from a saved file; it is as long as 0:1:0 but not equal to it.
    SerializableTimeSpan unnormalised;
    ASSERT_TRUE(JsonUtility::FromJsonOverwrite(R"({"_seconds":60})", unnormalised));
    const SerializableTimeSpan minute(1, 0);
    EXPECT_TRUE(unnormalised >= minute && unnormalised <= minute);
    EXPECT_FALSE(unnormalised == minute);
    EXPECT_TRUE(unnormalised != minute);

    std::unordered_set<SerializableTimeSpan> set{hour, SerializableTimeSpan(3600)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(SerializableTimeSpan, SavesItsThreeFields) {
    EXPECT_EQ(JsonUtility::ToJson(SerializableTimeSpan(1, 2, 3)),
              R"({"_hours":1,"_minutes":2,"_seconds":3})");
}
