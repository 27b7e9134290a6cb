/*
 * Turns a reading of the local clock into DateTime values. They all read through one replaceable
 * source, and each takes a single reading, so its fields cannot straddle a change of second or
 * day.
 */
#include "datetime/clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace quillory {
namespace {

std::function<LocalClockReading()>& clockSource() {
    static std::function<LocalClockReading()> source;
    return source;
}

LocalClockReading read() { return clockSource() ? clockSource()() : SystemClockReading(); }

}  // namespace

LocalClockReading SystemClockReading() {
    using namespace std::chrono;
    // Seconds and milliseconds both come from this one instant.
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto ms = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm counts years from 1900 and months from 0.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     static_cast<int>(ms < 0 ? ms + 1000 : ms)};
}

void SetClockSource(std::function<LocalClockReading()> source) { clockSource() = std::move(source); }

DateTime TodayValue() {
    const LocalClockReading r = read();
    return ComposeDate(r.year, r.month, r.day);
}

DateTime TimeNowValue() {
    const LocalClockReading r = read();
    // A leap second may read as 60; it is held at 59.
    return ComposeTime(r.hour, r.minute, std::min(r.second, 59), r.millisecond);
}

DateTime NowValue() {
    const LocalClockReading r = read();
    const DateTime date = ComposeDate(r.year, r.month, r.day);
    const DateTime time = ComposeTime(r.hour, r.minute, std::min(r.second, 59), r.millisecond);
    // Below zero the time of day counts away from zero: date -2 at 06:00 gives -2.25, not -1.75.
    return date >= 0 ? date + time : date - time;
}

bool IsTodayValue(DateTime value) {
    const DateTime today = TodayValue();
    return today <= value && value < today + 1;
}

}  // namespace quillory
