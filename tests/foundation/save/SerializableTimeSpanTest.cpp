/*
 * Checks how a span of hours, minutes and seconds carries, compares and is saved. Cases run
 * through the constructors or through JSON. Constructors carry a part that is too large, while
 * JsonUtility::FromJsonOverwrite puts the saved numbers into the fields as they are, so values
 * that are not carried or lie near the int limits enter by that path. The tables then apply the
 * Add methods in the order seconds, minutes, hours and compare the text form, which has no leading
 * zeros.
 */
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
    // A carry may pass through two parts at once: 1:30:30 plus 7261 s gives 7291 s, which is 121
    // min and 31 s; 30 + 121 = 151 min is 2 h 31 min, hence 3:31:31.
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

// A save may hold any int in each part; the clock's 10 s steps then carry without overflowing and
// stop at the largest int of hours.
TEST(SerializableTimeSpan, PartsFromASaveNearTheIntLimitSaturate) {
    struct Case {
        const char* what;
        const char* saved;
        int addSeconds, addMinutes, addHours;
        const char* expected;
    };
    // Only the hours saturate; the lower parts keep the true remainder. 2147483647 + 10 s is
    // 35791394 min and 17 s, and those minutes are 596523 h and 14 min. A negative part is not
    // borrowed from the next one: it stays in its field and stops at the smallest int.
    const Case cases[] = {
        {"seconds at the limit", R"({"_seconds":2147483647})", 10, 0, 0, "596523:14:17"},
        {"seconds and minutes at the limit", R"({"_minutes":2147483647,"_seconds":2147483647})", 10,
         0, 0, "36387917:21:17"},
        {"hours at the limit", R"({"_hours":2147483647,"_minutes":59,"_seconds":55})", 10, 0, 0,
         "2147483647:0:5"},
        {"every part at the limit",
         R"({"_hours":2147483647,"_minutes":2147483647,"_seconds":2147483647})", 10, 0, 0,
         "2147483647:21:17"},
        {"minutes added to the limit", R"({"_hours":2147483647,"_minutes":2147483647})", 0,
         2147483647, 0, "2147483647:14:0"},
        {"hours added to the limit", R"({"_hours":2147483000})", 0, 0, 2147483647,
         "2147483647:0:0"},
        {"negative parts", R"({"_hours":-2147483648,"_seconds":-2147483648})", -10, 0, -1,
         "-2147483648:0:-2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SerializableTimeSpan t;
        ASSERT_TRUE(JsonUtility::FromJsonOverwrite(c.saved, t));
        t.AddSeconds(c.addSeconds).AddMinutes(c.addMinutes).AddHours(c.addHours);
        EXPECT_EQ(t.ToString(), c.expected);
    }
}

// One argument is seconds, two are minutes and seconds, three are hours, minutes and seconds. With
// (61, 61) the seconds carry first, giving 62 min and 1 s, so 1:2:1.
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

    // Both values hold 1:0:0 after the constructor's carry, so they are equal, must hash alike and
    // take one place in the set.
    std::unordered_set<SerializableTimeSpan> set{hour, SerializableTimeSpan(3600)};
    EXPECT_EQ(set.size(), 1u);
}

TEST(SerializableTimeSpan, SavesItsThreeFields) {
    EXPECT_EQ(JsonUtility::ToJson(SerializableTimeSpan(1, 2, 3)),
              R"({"_hours":1,"_minutes":2,"_seconds":3})");
}
