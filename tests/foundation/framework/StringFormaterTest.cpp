/*
 * Checks the text helpers that turn names into numeric ids, group digits by thousands and write
 * durations in a short and a clock form. Each test runs a table of inputs through static
 * functions, with no engine or shared state. The tables concentrate on the edges: empty text,
 * rounding, the smallest int and the change from minutes to hours.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "foundation/framework/StringFormater.h"

namespace {

TEST(StringFormaterTest, IdKeepsTheDigitsWithoutLeadingZeros) {
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"level_0012", "12"}, {"a1b2c3", "123"}, {"000", ""},   {"", ""},
        {"no digits", ""},    {"100", "100"},    {"0x05", "5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringFormater::FormatStringToId(c.input), c.expected) << c.input;
    }
    // An id takes both steps in this order: "level_0012" becomes "0012", then "12". Trimming zeros
    // first would stop at the letter and leave "0012".
    EXPECT_EQ(StringFormater::RemoveNonDigitCharacters("0a0b1"), "001");
    EXPECT_EQ(StringFormater::RemoveZerosFromBegining("00a0"), "a0");
}

TEST(StringFormaterTest, ThousandsAreSeparatedByBlanks) {
    struct Case {
        int value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1 000"},
        {1200000, "1 200 000"},
        {-45000, "-45 000"},
        {INT_MIN, "-2 147 483 648"},
    };
    // INT_MIN has no positive counterpart in an int, so its magnitude 2147483648 has to be formed
    // in a wider type.
    for (const Case& c : cases)
        EXPECT_EQ(StringFormater::NumberThousandSpaces(c.value), c.expected);

    struct FloatCase {
        float value;
        const char* expected;
    } floats[] = {
        {1200000.0f, "1 200 000"}, {999.5f, "1 000"},         {2.5f, "3"}, {-0.4f, "0"},
        {-1234.6f, "-1 235"},      {1e10f, "10 000 000 000"},
    };
    // Floats are rounded to whole numbers, with halves away from zero: 2.5 gives 3 and 999.5 gives
    // 1 000. A value that rounds to zero loses its minus sign, and 1e10 shows that the range is
    // wider than an int.
    for (const FloatCase& c : floats)
        EXPECT_EQ(StringFormater::NumberThousandSpaces(c.value), c.expected) << c.value;
}

TEST(StringFormaterTest, DurationsReadAsShortTexts) {
    struct Case {
        int seconds;
        const char* shortText;
        const char* clock;
    } cases[] = {
        {0, "0s", "0:00"},
        {59, "59s", "0:59"},
        {60, "1min", "1:00"},
        {75, "1min", "1:15"},
        {3599, "59min", "59:59"},
        {3600, "1h 0min", "1:00:00"},
        {3725, "1h 2min", "1:02:05"},
        {90061, "25h 1min", "25:01:01"},
    };
    // Parts are cut, not rounded: 3725 is 1 hour, 2 minutes and 5 seconds, and the short text
    // drops the 5. Hours do not roll over into days, so 90061 reads as 25 hours.
    for (const Case& c : cases) {
        EXPECT_EQ(StringFormater::FormatSeconds(c.seconds), c.shortText) << c.seconds;
        EXPECT_EQ(StringFormater::FormatSecondsToCompleteTime(c.seconds), c.clock) << c.seconds;
    }
}

}  // namespace
