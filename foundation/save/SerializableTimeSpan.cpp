/*
 * Does the carrying arithmetic of a play-time value kept as hours, minutes and seconds. The
 * constructors start from zero fields and go through the Add methods, so they follow the same
 * carry rules: 90 seconds becomes 0:1:30. Sums are made in long long and clamped when stored.
 */
#include "foundation/save/SerializableTimeSpan.h"

#include <climits>

#include "engine/data/Reflect.h"

namespace {
// The parts come from the save and may hold any int; the carries are done in a wider type and
// the result stops at the int range, so a clock near its end stays there.
int Clamp(long long value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}
}  // namespace

SerializableTimeSpan::SerializableTimeSpan(int seconds) {
    AddSeconds(seconds);
}

SerializableTimeSpan::SerializableTimeSpan(int minutes, int seconds) {
    AddMinutes(minutes);
    AddSeconds(seconds);
}

SerializableTimeSpan::SerializableTimeSpan(int hours, int minutes, int seconds) {
    AddHours(hours);
    AddMinutes(minutes);
    AddSeconds(seconds);
}

SerializableTimeSpan& SerializableTimeSpan::AddSeconds(int seconds) {
    const long long sum = static_cast<long long>(_seconds) + seconds;
    // Without a full minute there is nothing to carry. A negative sum also ends here and is stored
    // as it is, with no borrowing from the minutes.
    if (sum < 60) {
        _seconds = Clamp(sum);
        return *this;
    }
    // Adding 10 seconds to 0:59:55 gives a sum of 65, so minutes become 60, which carries one hour
    // and leaves 1:0:5.
    long long minutes = _minutes + sum / 60;
    if (minutes >= 60) {
        _hours = Clamp(_hours + minutes / 60);
        minutes %= 60;
    }
    _minutes = Clamp(minutes);
    _seconds = static_cast<int>(sum % 60);
    return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int minutes) {
    long long sum = static_cast<long long>(_minutes) + minutes;
    if (sum >= 60) {
        _hours = Clamp(_hours + sum / 60);
        sum %= 60;
    }
    _minutes = Clamp(sum);
    return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
    _hours = Clamp(static_cast<long long>(_hours) + hours);
    return *this;
}

std::chrono::seconds SerializableTimeSpan::ToTimeSpan() const {
    return std::chrono::seconds(TotalSeconds());
}

std::string SerializableTimeSpan::ToString() const {
    return std::to_string(_hours) + ":" + std::to_string(_minutes) + ":" + std::to_string(_seconds);
}

size_t SerializableTimeSpan::GetHashCode() const {
    // Uses the same three fields as equality, so equal values hash alike. 0:1:0 and a loaded
    // 0:0:60 last equally long but are different values.
    size_t hash = std::hash<int>{}(_hours);
    hash = hash * 31 + std::hash<int>{}(_minutes);
    return hash * 31 + std::hash<int>{}(_seconds);
}

void SerializableTimeSpan::Reflect(TypeBuilder<SerializableTimeSpan>& b) {
    b.Field("_hours", &SerializableTimeSpan::_hours)
        .Field("_minutes", &SerializableTimeSpan::_minutes)
        .Field("_seconds", &SerializableTimeSpan::_seconds);
}
