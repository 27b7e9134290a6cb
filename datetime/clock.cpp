#include "datetime/clock.h"

#include <algorithm>
#include <chrono>

#include "datetime/system_zone.h"

namespace quillory {
namespace {

std::function<LocalClockReading()>& clockSource() {
    static std::function<LocalClockReading()> source;
    return source;
}

LocalClockReading read() { return clockSource() ? clockSource()() : SystemClockReading(); }

}  // namespace

// The local time through the program's own zone engine, not the C library's localtime_r: that
// opens whatever file TZ names, a FIFO included, and waits on it; the engine reads regular files
// of a sane size only, and falls back to universal time for an unusable TZ as the C library does.
LocalClockReading SystemClockReading() {
    using namespace std::chrono;
    const std::int64_t ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    const std::int64_t utcSeconds = ms >= 0 ? ms / 1000 : (ms - 999) / 1000;
    const std::int64_t local = utcSeconds + CurrentSystemZone()->rules.AtInstant(utcSeconds).utcOffset;
    const std::int64_t days = local >= 0 ? local / 86400 : (local - 86399) / 86400;  // since 1970-01-01
    const std::int64_t second = local - days * 86400;                                  // [0, 86399]
    const year_month_day date{sys_days{std::chrono::days{days}}};
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            static_cast<int>(second / 3600),
            static_cast<int>(second / 60 % 60),
            static_cast<int>(second % 60),
            static_cast<int>(ms - utcSeconds * 1000)};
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
