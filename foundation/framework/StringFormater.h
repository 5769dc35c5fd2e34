#pragma once
#include <string>
#include <string_view>

// Texts for numbers and durations.
class StringFormater {
public:
    // The digits of input without leading zeros: "id-007b3" gives "73".
    static std::string FormatStringToId(std::string_view input);
    static std::string RemoveNonDigitCharacters(std::string_view text);
    static std::string RemoveZerosFromBegining(std::string_view text);

    // Blank as the thousands separator, no decimals: 1200000 gives "1 200 000".
    static std::string NumberThousandSpaces(int value);
    static std::string NumberThousandSpaces(float value);

    // "45s", "12min", "1h 2min".
    static std::string FormatSeconds(int seconds);
    // "1:15", "1:02:05".
    static std::string FormatSecondsToCompleteTime(int seconds);
};
