/*
 * Turns numbers, durations and mixed text into display strings. Both number overloads first reduce
 * their input to a sign and digits, then share one grouping step. The duration functions split
 * seconds with integer division. No state is kept, so calls do not depend on each other.
 */
#include "foundation/framework/StringFormater.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

// digits: an optional '-' then decimal digits.
std::string GroupThousands(const std::string& digits) {
    // The sign is left out of the count, so "-123456" groups its 6 digits into "-123 456".
    size_t start = !digits.empty() && digits[0] == '-' ? 1 : 0;
    std::string out = digits.substr(0, start);
    size_t count = digits.size() - start;
    for (size_t i = 0; i < count; ++i) {
        // A blank goes in when the digits left are a multiple of three: "1200" has 3 left at i = 1
        // and gives "1 200". The test on i keeps "123456" from starting with a blank.
        if (i > 0 && (count - i) % 3 == 0) out += ' ';
        out += digits[start + i];
    }
    return out;
}

std::string TwoDigits(int64_t value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

}  // namespace

std::string StringFormater::FormatStringToId(std::string_view input) {
    // The filter runs first because zeros behind letters become leading ones only once the letters
    // are gone.
    return RemoveZerosFromBegining(RemoveNonDigitCharacters(input));
}

std::string StringFormater::RemoveNonDigitCharacters(std::string_view text) {
    std::string digits;
    for (char c : text) {
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

std::string StringFormater::RemoveZerosFromBegining(std::string_view text) {
    size_t first = text.find_first_not_of('0');
    // Text of zeros alone gives an empty string, not "0".
    return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

std::string StringFormater::NumberThousandSpaces(int value) {
    return GroupThousands(std::to_string(value));
}

std::string StringFormater::NumberThousandSpaces(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Halves round away from zero.
    double rounded = std::round(static_cast<double>(value));
    // Also catches -0.4, which rounds to negative zero and would print as "-0".
    if (rounded == 0) return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return GroupThousands(buffer);
}

std::string StringFormater::FormatSeconds(int seconds) {
    int64_t s = seconds;
    if (s < 60) return std::to_string(s) + "s";
    if (s < 3600) return std::to_string(s / 60) + "min";
    return std::to_string(s / 3600) + "h " + std::to_string(s % 3600 / 60) + "min";
}

std::string StringFormater::FormatSecondsToCompleteTime(int seconds) {
    int64_t total = seconds;
    std::string sign;
    // The 64-bit copy lets even the lowest int be negated; -75 gives "-1:15".
    if (total < 0) {
        sign = "-";
        total = -total;
    }
    int64_t h = total / 3600;
    int64_t m = total % 3600 / 60;
    int64_t s = total % 60;
    std::string text = h > 0 ? std::to_string(h) + ":" + TwoDigits(m) : std::to_string(m);
    return sign + text + ":" + TwoDigits(s);
}
