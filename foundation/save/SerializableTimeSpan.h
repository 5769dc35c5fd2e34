#pragma once
#include <chrono>
#include <cstddef>
#include <string>

#include "engine/core/TypeRegistry.h"

// Hours, minutes and seconds kept as three saved numbers. Adding carries seconds into minutes
// and minutes into hours.
class SerializableTimeSpan {
public:
    SerializableTimeSpan() = default;
    explicit SerializableTimeSpan(int seconds);
    SerializableTimeSpan(int minutes, int seconds);
    SerializableTimeSpan(int hours, int minutes, int seconds);

    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

    SerializableTimeSpan& AddSeconds(int seconds);
    SerializableTimeSpan& AddMinutes(int minutes);
    SerializableTimeSpan& AddHours(int hours);

    std::chrono::seconds ToTimeSpan() const;
    // "h:m:s" without leading zeros: one hour and five seconds reads 1:0:5.
    std::string ToString() const;

    // Ordering compares the total seconds; equality compares the three fields one by one.
    bool operator<(const SerializableTimeSpan& o) const {
        return TotalSeconds() < o.TotalSeconds();
    }
    bool operator<=(const SerializableTimeSpan& o) const {
        return TotalSeconds() <= o.TotalSeconds();
    }
    bool operator>(const SerializableTimeSpan& o) const {
        return TotalSeconds() > o.TotalSeconds();
    }
    bool operator>=(const SerializableTimeSpan& o) const {
        return TotalSeconds() >= o.TotalSeconds();
    }
    bool operator==(const SerializableTimeSpan& o) const = default;
    bool Equals(const SerializableTimeSpan& o) const { return *this == o; }
    size_t GetHashCode() const;

    static void Reflect(TypeBuilder<SerializableTimeSpan>& b);

private:
    long long TotalSeconds() const {
        return _hours * 3600LL + _minutes * 60LL + static_cast<long long>(_seconds);
    }

    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};

template <>
struct std::hash<SerializableTimeSpan> {
    size_t operator()(const SerializableTimeSpan& t) const { return t.GetHashCode(); }
};
