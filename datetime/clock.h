#pragma once
// The local clock, to the millisecond. The source is replaceable so that tests can fix "now".

#include <functional>

#include "datetime/date_time.h"

namespace quillory {

struct LocalClockReading {
    int year, month, day, hour, minute, second, millisecond;
};

// The operating system's local date and time in the local zone (datetime/system_zone.h, which
// follows TZ as the C library does).
LocalClockReading SystemClockReading();

// Replaces the clock; an empty function restores the system clock.
void SetClockSource(std::function<LocalClockReading()> source);

DateTime TodayValue();    // today's local date, a whole number
DateTime NowValue();      // the local date and time, one reading
DateTime TimeNowValue();  // the local time of day, in [0, 1)
bool IsTodayValue(DateTime value);

}  // namespace quillory
