#pragma once
#include <chrono>
#include <cstdint>

#include "engine/core/TypeRegistry.h"

// A duration the content can edit as days, hours, minutes and seconds.
class TimeSpanSerializable {
public:
    TimeSpanSerializable() = default;
    TimeSpanSerializable(int days, int hours, int minutes, int seconds)
        : _days(days), _hours(hours), _minutes(minutes), _seconds(seconds) {}

    static TimeSpanSerializable Zero() { return {}; }

    int Days() const { return _days; }
    int Hours() const { return _hours; }
    int Minutes() const { return _minutes; }
    int Seconds() const { return _seconds; }

    operator std::chrono::seconds() const {  // NOLINT: used wherever a duration is expected
        return std::chrono::seconds(int64_t{_days} * 86400 + int64_t{_hours} * 3600 +
                                    int64_t{_minutes} * 60 + int64_t{_seconds});
    }

    static void Reflect(TypeBuilder<TimeSpanSerializable>& b);

private:
    int _days = 0;
    int _hours = 0;
    int _minutes = 0;
    int _seconds = 0;
};
