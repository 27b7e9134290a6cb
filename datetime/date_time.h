#pragma once
// The date-time value and its calendar arithmetic.
//
// Model: a DateTime is an IEEE double. Its integer part counts days from 30 December 1899
// (day 0; day 25569 is 1 January 1970); its fraction is the time of day (0.5 is noon).
// Before day 0 the value is negative: the integer part, truncated toward zero, still names the
// day and the absolute fraction is the time of day (-1.25 is 29 December 1899 06:00). The
// calendar is the proleptic Gregorian one; dates are composed for the years 1 to 9999, i.e.
// days -693593 (1 January 0001) to 2958465 (31 December 9999).
//
// Everything except the fractional spans and CompareDays works on the millisecond count: the
// value rounded to the nearest millisecond (half to even), counted from 1 January 0001 00:00.
// A value less than half a millisecond before midnight therefore splits as the next day.
//
// Raises (see errors.h):
//   ConversionError "Invalid argument to date encode"  ComposeDate, AddMonths, IsoWeeksInYear
//   ConversionError "Invalid argument to time encode"  ComposeTime
//   ConversionError "'%s' is not a valid date and time" ComposeDateTime, the parts joined by the
//                                                      record's separators (its defaults without one)
//   InvalidOperationError "Invalid floating point operation"  a value before 1 January 0001
//   ConversionError "'%d.%d' is not a valid timestamp"  an addition landing before 1 January 0001

#include <cstdint>

#include "datetime/civil_calendar.h"
#include "datetime/format_settings.h"

namespace quillory {

using DateTime = double;

struct DateParts {
    int year;   // 1..9999 for composed dates; above after an unbounded addition
    int month;  // 1..12
    int day;    // 1..31
};

struct DateTimeParts {
    int year, month, day;
    int hour;         // 0..23
    int minute;       // 0..59
    int second;       // 0..59
    int millisecond;  // 0..999
};

struct IsoWeekDateParts {
    int year;     // the ISO week-numbering year
    int week;     // 1..53
    int weekday;  // 1 = Monday .. 7 = Sunday
};

constexpr std::int64_t kMsPerDay = 86'400'000;
// Day number (counted from 1 January 0001 as day 1) of day 0, 30 December 1899, minus one.
constexpr std::int64_t kDayZeroOffset = Day::kDayNumberOfZero;

// The millisecond count of a value: day number D (1 January 0001 is 1) × 86400000 + ms of day.
std::int64_t MillisecondCount(DateTime value);
// The same count in its two parts, as the splitting operations need them.
struct DayAndMillisecond {
    std::int64_t dayNumber;    // 1 January 0001 is 1
    std::int64_t millisecond;  // of the day, 0..86399999
};
DayAndMillisecond DayAndMillisecondOf(DateTime value);
// The date of a day number (1 January 0001 is 1); any number from 1 up to day 1e10 of the values.
inline DateParts DateOfDayNumber(std::int64_t dayNumber) {
    const CivilDate date = CivilOf(Day::FromDayNumber(dayNumber));
    return {static_cast<int>(date.year), date.month, date.day};
}
// SplitDateTime of a count already in its two parts.
DateTimeParts SplitDayAndMillisecond(DayAndMillisecond count);
// Back from a millisecond count; counts before 1 January 0001 raise the timestamp error.
DateTime FromMillisecondCount(std::int64_t count);

// Composing and splitting.
DateTime ComposeDate(int year, int month, int day);
DateTime ComposeTime(int hour, int minute, int second, int millisecond);
DateTime ComposeDateTime(const TFormatSettings& settings, int year, int month, int day, int hour, int minute,
                         int second, int millisecond);
DateTime ComposeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond);
DateParts SplitDate(DateTime value);
DateTimeParts SplitDateTime(DateTime value);
int YearPart(DateTime value);
int MonthPart(DateTime value);
int DayPart(DateTime value);
int HourPart(DateTime value);
int MinutePart(DateTime value);
int SecondPart(DateTime value);

// Calendar facts (IsLeapYear is in civil_calendar.h).
int YearLength(int year);
int MonthLength(int year, int month);
int MonthLength(DateTime value);
int WeekdaySundayFirst(DateTime value);  // 1 = Sunday .. 7 = Saturday
int WeekdayMondayFirst(DateTime value);  // 1 = Monday .. 7 = Sunday
int OrdinalDay(DateTime value);          // 1..366
int IsoWeeksInYear(int year);            // 52 or 53; year 1..9999
int IsoWeek(DateTime value);
IsoWeekDateParts IsoWeekDate(DateTime value);
double JulianDay(DateTime value);

// Additions; the result keeps millisecond exactness on both sides of day 0.
DateTime AddMonths(DateTime value, std::int32_t months);
DateTime AddHours(DateTime value, std::int64_t hours);
DateTime AddMinutes(DateTime value, std::int64_t minutes);
DateTime AddSeconds(DateTime value, std::int64_t seconds);
DateTime AddMilliseconds(DateTime value, std::int64_t milliseconds);

// Whole-unit differences: |count(a) - count(b)| / unit, truncated. Years are 365.25 days and
// months 30.4375 days.
std::int32_t WholeYearsBetween(DateTime a, DateTime b);
std::int32_t WholeMonthsBetween(DateTime a, DateTime b);
std::int32_t WholeWeeksBetween(DateTime a, DateTime b);
std::int32_t WholeDaysBetween(DateTime a, DateTime b);
std::int64_t WholeHoursBetween(DateTime a, DateTime b);
std::int64_t WholeMinutesBetween(DateTime a, DateTime b);
std::int64_t WholeSecondsBetween(DateTime a, DateTime b);

// Fractional spans of the raw values |a - b| (not of the millisecond counts).
double YearsSpan(DateTime a, DateTime b);
double MonthsSpan(DateTime a, DateTime b);
double WeeksSpan(DateTime a, DateTime b);
double DaysSpan(DateTime a, DateTime b);

// -1, 0 or 1; 1 when a is the later.
int CompareDays(DateTime a, DateTime b);
int CompareTimesOfDay(DateTime a, DateTime b);

}  // namespace quillory
