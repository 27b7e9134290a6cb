#pragma once
// Whole calendar days as integers, for the routines that count days rather than split values.
//
// Model: a serial day is the integer part of a date-time value (datetime/date_time.h), the
// serial() of a Day (datetime/civil_calendar.h, which holds the calendar arithmetic these
// helpers name): day 0 is 30 December 1899 (a Saturday), day 2 is Monday 1 January 1900, and
// the years 1 to 9999 run from day -693593 to day 2958465, both in 32 bits. Weekdays are numbered as ISO 8601 and Qt's
// days of the week number them: 1 = Monday .. 7 = Sunday. Proleptic Gregorian calendar.
//
// Nothing here raises; the callers keep the years within 1..9999 (SerialDayOf checks nothing).

#include <cmath>
#include <cstdint>

#include "datetime/date_time.h"

namespace quillory {

constexpr std::int32_t kFirstSerialDay = -693'593;  // 1 January 0001
constexpr std::int32_t kLastSerialDay = 2'958'465;  // 31 December 9999
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// The serial day of 1 January of a year of 1..10000.
constexpr std::int32_t YearStartDay(int year) { return static_cast<std::int32_t>(DayOf(year, 1, 1).serial()); }
static_assert(YearStartDay(1900) == 2 && YearStartDay(1970) == 25569 && YearStartDay(10000) == kLastSerialDay + 1);

constexpr std::int32_t SerialDayOf(int year, int month, int day) {
    return static_cast<std::int32_t>(DayOf(year, month, day).serial());
}

// 1 = Monday .. 7 = Sunday, for any serial day.
constexpr int IsoWeekdayOf(std::int32_t day) { return Day::FromSerial(day).weekday().mondayOne(); }
static_assert(IsoWeekdayOf(0) == 6 && IsoWeekdayOf(2) == 1 && IsoWeekdayOf(-1) == 5 && IsoWeekdayOf(-7) == 6);

// The year of a serial day of the years 1..9999.
constexpr int YearOfSerialDay(std::int32_t day) { return static_cast<int>(CivilOf(Day::FromSerial(day)).year); }

// The serial day of a date-time value: its integer part, truncated toward zero, as the day
// counts of Range Calcs take it. False when that day lies outside the years 1..9999 (or the
// value is not a number).
inline bool SerialDayOfValue(DateTime value, std::int32_t& day) {
    const double whole = std::trunc(value);
    if (!(whole >= kFirstSerialDay && whole <= kLastSerialDay)) return false;
    day = static_cast<std::int32_t>(whole);
    return true;
}

}  // namespace quillory
