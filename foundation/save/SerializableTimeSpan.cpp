#include "foundation/save/SerializableTimeSpan.h"

#include "engine/data/Reflect.h"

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
    const int sum = _seconds + seconds;
    _seconds = sum;
    if (sum < 60) return *this;
    _minutes += sum / 60;
    if (_minutes >= 60) {
        _hours += _minutes / 60;
        _minutes %= 60;
    }
    _seconds = sum % 60;
    return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddMinutes(int minutes) {
    _minutes += minutes;
    if (_minutes >= 60) {
        _hours += _minutes / 60;
        _minutes %= 60;
    }
    return *this;
}

SerializableTimeSpan& SerializableTimeSpan::AddHours(int hours) {
    _hours += hours;
    return *this;
}

std::chrono::seconds SerializableTimeSpan::ToTimeSpan() const {
    return std::chrono::hours(_hours) + std::chrono::minutes(_minutes) +
           std::chrono::seconds(_seconds);
}

std::string SerializableTimeSpan::ToString() const {
    return std::to_string(_hours) + ":" + std::to_string(_minutes) + ":" + std::to_string(_seconds);
}

size_t SerializableTimeSpan::GetHashCode() const {
    size_t hash = std::hash<int>{}(_hours);
    hash = hash * 31 + std::hash<int>{}(_minutes);
    return hash * 31 + std::hash<int>{}(_seconds);
}

void SerializableTimeSpan::Reflect(TypeBuilder<SerializableTimeSpan>& b) {
    b.Field("_hours", &SerializableTimeSpan::_hours)
        .Field("_minutes", &SerializableTimeSpan::_minutes)
        .Field("_seconds", &SerializableTimeSpan::_seconds);
}
