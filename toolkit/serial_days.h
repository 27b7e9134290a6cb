#pragma once
// Whole calendar days as integers, for the routines that count days rather than split values.
//
// Model: a serial day is the integer part of a date-time value (datetime/date_time.h): day 0 is
// 30 December 1899 (a Saturday), day 2 is Monday 1 January 1900, and the years 1 to 9999 run
// from day -693593 to day 2958465, both in 32 bits. Weekdays are numbered as ISO 8601 and Qt's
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

constexpr bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The serial day of 1 January of a year of 1..10000.
constexpr std::int32_t YearStartDay(int year) {
    const std::int32_t y = year - 1;                             // [0, 9999]
    return 365 * y + y / 4 - y / 100 + y / 400 + kFirstSerialDay;  // [-693593, 2958466]
}
static_assert(YearStartDay(1900) == 2 && YearStartDay(1970) == 25569 && YearStartDay(10000) == kLastSerialDay + 1);

// Days of the year before the first of a month (1..12).
constexpr int DaysBeforeMonth(int month, bool leap) {
    constexpr int kBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return kBefore[month] + (leap && month > 2 ? 1 : 0);
}

constexpr int DaysInMonth(int month, bool leap) {
    constexpr int kLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return kLength[month] + (leap && month == 2 ? 1 : 0);
}

constexpr std::int32_t SerialDayOf(int year, int month, int day) {
    return YearStartDay(year) + DaysBeforeMonth(month, IsLeapYear(year)) + day - 1;
}

// 1 = Monday .. 7 = Sunday, for any serial day.
constexpr int IsoWeekdayOf(std::int32_t day) {
    return (day % 7 + 12) % 7 + 1;  // day % 7 in [-6, 6]; day 0 is a Saturday (6)
}
static_assert(IsoWeekdayOf(0) == 6 && IsoWeekdayOf(2) == 1 && IsoWeekdayOf(-1) == 5 && IsoWeekdayOf(-7) == 6);

// The year of a serial day of the years 1..9999.
inline int YearOfSerialDay(std::int32_t day) { return DateOfDayNumber(std::int64_t{day} + kDayZeroOffset).year; }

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
