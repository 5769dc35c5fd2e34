#pragma once
#include <chrono>
#include <ctime>

// A reading of the calendar: the moment, and how far the local zone was from UTC at it.
struct CalendarTime {
    std::chrono::system_clock::time_point utc{};
    std::chrono::seconds utcOffset{0};  // local time = utc + utcOffset

    // The local date and time, broken down (tm_year counts from 1900, tm_mon from 0).
    std::tm Local() const;
};

// The one source of time. Now() is the steady time every frame is measured with; Calendar() is
// the date for what a player or a file reads (save dates, "today"), never for game timing.
// The app uses the machine's clocks; tests drive a fake one.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() const = 0;  // seconds
    virtual CalendarTime Calendar() const = 0;
};

// The machine's steady clock and its calendar in the machine's time zone.
class SteadyClock : public Clock {
public:
    double Now() const override;
    CalendarTime Calendar() const override;
};

// Time that moves only when told. Its calendar starts at 2024-01-01 00:00:00 UTC (zone offset
// 0) and moves with Advance and Set, so dates are the same on every machine.
class FakeClock : public Clock {
public:
    double Now() const override { return now_; }
    CalendarTime Calendar() const override;
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }
    // The calendar reads `when` at the present Now() and moves on from there.
    void SetCalendar(const CalendarTime& when);

private:
    double now_ = 0;
    CalendarTime calendarAtZero_{
        std::chrono::system_clock::time_point{std::chrono::seconds{1704067200}},
        std::chrono::seconds{0}};
};
