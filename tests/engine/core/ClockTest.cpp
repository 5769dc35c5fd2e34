/*
 * Checks that the fake clock's calendar moves with its steady time and that local dates come out
 * right across zones. A calendar time is a UTC moment plus an offset, and the tests compare it as
 * text after Local has combined the two.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

using namespace std::chrono;

// The text has 19 characters and a terminator, so 32 bytes suffice. Fractions of a second are
// dropped.
std::string Text(const CalendarTime& when) {
    const std::tm local = when.Local();
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The day and time of day are in UTC; the offset is only stored beside them.
CalendarTime At(sys_days day, seconds timeOfDay, seconds utcOffset) {
    return {system_clock::time_point{day} + timeOfDay, utcOffset};
}

TEST(FakeClockCalendar, StartsOnAFixedDayAndMovesWithTheClock) {
    FakeClock clock;
    EXPECT_EQ(Text(clock.Calendar()), "2024-01-01 00:00:00");
    EXPECT_EQ(clock.Calendar().utcOffset, seconds{0});
    clock.Advance(90.5);
    EXPECT_EQ(Text(clock.Calendar()), "2024-01-01 00:01:30");
    // Set takes seconds since the clock's start, not a step: one day and one hour.
    clock.Set(86400 + 3600);
    EXPECT_EQ(Text(clock.Calendar()), "2024-01-02 01:00:00");
}

TEST(FakeClockCalendar, ASetCalendarHoldsAtThatMomentAndMovesOnFromThere) {
    FakeClock clock;
    // A start other than 0 shows that the calendar is tied to the clock's current reading: 1000 +
    // 3600 gives 4600 below.
    clock.Set(1000);
    clock.SetCalendar(At(sys_days{2026y / 8 / 25}, 13h + 4min + 5s, 2h));
    EXPECT_EQ(Text(clock.Calendar()), "2026-08-25 15:04:05") << "local time is UTC + offset";
    clock.Advance(3600);
    EXPECT_EQ(Text(clock.Calendar()), "2026-08-25 16:04:05");
    EXPECT_EQ(clock.Now(), 4600) << "the steady time is not moved by the calendar";
}

TEST(CalendarTime, LocalDatesCrossDaysAndYearsWithTheZone) {
    struct Case {
        const char* name;
        CalendarTime when;
        const char* local;
    } cases[] = {
        {"behind UTC, the day before", At(sys_days{2024y / 1 / 1}, 30min, -1h),
         "2023-12-31 23:30:00"},
        {"ahead of UTC, the day after", At(sys_days{2023y / 12 / 31}, 23h, 5h + 30min),
         "2024-01-01 04:30:00"},
        {"a leap day", At(sys_days{2024y / 2 / 28}, 23h, 2h), "2024-02-29 01:00:00"},
        {"before 1970", At(sys_days{1900y / 1 / 1}, 0s, 0s), "1900-01-01 00:00:00"},
    };
    // For example, 23:00 plus 5 h 30 min is 28:30, hence 04:30 on the next day and in the next
    // year.
    for (const Case& c : cases) EXPECT_EQ(Text(c.when), c.local) << c.name;
}

}  // namespace
