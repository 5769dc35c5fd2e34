/*
 * Reads the machine's clocks or a hand-moved one, and keeps calendar readings as a UTC moment plus
 * a zone offset.
 */
#include "engine/core/Clock.h"

namespace {
using std::chrono::system_clock;

system_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<system_clock::duration>(
        std::chrono::duration<double>(seconds));
}
}  // namespace

std::tm CalendarTime::Local() const {
    const std::time_t t = system_clock::to_time_t(utc + utcOffset);
    std::tm local{};
    // The offset is already added, so the UTC breakdown gives local fields without using the
    // machine's zone.
    gmtime_r(&t, &local);
    local.tm_isdst = -1;
    return local;
}

double SteadyClock::Now() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

CalendarTime SteadyClock::Calendar() const {
    const system_clock::time_point now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    return {now, std::chrono::seconds{local.tm_gmtoff}};
}

CalendarTime FakeClock::Calendar() const {
    return {calendarAtZero_.utc + Seconds(now_), calendarAtZero_.utcOffset};
}

void FakeClock::SetCalendar(const CalendarTime& when) {
    // Calendar adds now_ back: at now_ 10, setting 12:00:00 stores 11:59:50.
    calendarAtZero_ = {when.utc - Seconds(now_), when.utcOffset};
}
