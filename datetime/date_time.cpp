#include "datetime/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datetime/errors.h"
#include "datetime/format_settings.h"

namespace quillory {
namespace {

[[noreturn]] void failDateEncode() { throw ConversionError(u"Invalid argument to date encode"); }
[[noreturn]] void failTimeEncode() { throw ConversionError(u"Invalid argument to time encode"); }
[[noreturn]] void failInvalidOp() { throw InvalidOperationError(u"Invalid floating point operation"); }

std::u16string decimal(std::int64_t n) {
    std::string digits = std::to_string(n);
    return std::u16string(digits.begin(), digits.end());
}

void appendSeparator(std::u16string& out, char16_t separator) {
    if (separator != u'\0') out += separator;
}

DayAndMillisecond splitCount(std::int64_t count) { return {count / kMsPerDay, count % kMsPerDay}; }

// A date (whole number) plus a time fraction with the sign rule of negative values.
DateTime joinDateAndTime(DateTime date, double timeOfDay) {
    return date >= 0 ? date + timeOfDay : date - timeOfDay;
}

double absoluteFraction(DateTime value) { return std::fabs(value - std::trunc(value)); }

std::int64_t checkedMul(std::int64_t a, std::int64_t b) {
    std::int64_t r;
    if (__builtin_mul_overflow(a, b, &r)) failInvalidOp();
    return r;
}

}  // namespace

DayAndMillisecond DayAndMillisecondOf(DateTime value) {
    if (!std::isfinite(value) || std::fabs(value) > 1.0e10) failInvalidOp();
    // The day is the integer part truncated toward zero and the time of day its absolute
    // fraction (both exact in double), so the same rounding serves both sides of day 0.
    const double day = std::trunc(value);
    const long double fraction = std::fabs(static_cast<long double>(value) - day);  // [0, 1)
    // The product is formed in x87 extended precision (64-bit mantissa) and llrint rounds an
    // exact half to the even integer under the default rounding mode, in one fistp (the library
    // is built without errno from maths, and the product is always in range); rint followed by
    // a cast would switch the x87 rounding mode twice, which costs more than all the rest. The
    // day's share of the count is a multiple of 86400000, an even number, so rounding the time
    // of day alone picks the integer the whole product rounds to, with fewer bits to lose.
    static_assert(sizeof(long double) > sizeof(double), "needs an extended long double");
    std::int64_t ms = std::llrint(fraction * kMsPerDay);  // [0, 86400000]
    std::int64_t days = static_cast<std::int64_t>(day);
    // Less than half a millisecond before midnight: 00:00:00.000 of the next day, on both
    // sides of day 0 (the day after 29 December 1899, day -1, is day 0).
    if (ms == kMsPerDay) {
        ms = 0;
        ++days;
    }
    const std::int64_t dayNumber = days + kDayZeroOffset;
    if (dayNumber < 1) failInvalidOp();
    return {dayNumber, ms};
}

std::int64_t MillisecondCount(DateTime value) {
    const auto [dayNumber, ms] = DayAndMillisecondOf(value);
    return dayNumber * kMsPerDay + ms;
}

DateTime FromMillisecondCount(std::int64_t count) {
    if (count < kMsPerDay) {
        const std::int64_t day = count >= 0 ? 0 : -((-count + kMsPerDay - 1) / kMsPerDay);
        const std::int64_t ms = count - day * kMsPerDay;
        throw ConversionError(u"'" + decimal(day) + u"." + decimal(ms) + u"' is not a valid timestamp");
    }
    const auto [dayNumber, ms] = splitCount(count);
    const std::int64_t d = dayNumber - kDayZeroOffset;
    const std::int64_t numerator = d >= 0 ? d * kMsPerDay + ms : d * kMsPerDay - ms;
    return static_cast<double>(numerator) / static_cast<double>(kMsPerDay);
}

int YearLength(int year) { return IsLeapYear(year) ? 366 : 365; }

int MonthLength(int year, int month) { return DaysInMonth(month, IsLeapYear(year)); }

int MonthLength(DateTime value) {
    const DateParts p = SplitDate(value);
    return MonthLength(p.year, p.month);
}

DateTime ComposeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) failDateEncode();
    // Unsigned from here on: the year is checked positive, and unsigned division by constants
    // needs no sign fix-ups.
    const auto y = static_cast<unsigned>(year);
    if (day > DaysInMonth(month, (y % 4 == 0 && y % 100 != 0) || y % 400 == 0)) failDateEncode();
    return static_cast<double>(DayOf(year, month, day).serial());  // [-693593, 2958465]
}

DateTime ComposeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        failTimeEncode();
    const std::int64_t ms = hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + millisecond;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

DateTime ComposeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    static const TFormatSettings defaults;
    return ComposeDateTime(defaults, year, month, day, hour, minute, second, millisecond);
}

DateTime ComposeDateTime(const TFormatSettings& fs, int year, int month, int day, int hour, int minute, int second,
                         int millisecond) {
    try {
        return joinDateAndTime(ComposeDate(year, month, day), ComposeTime(hour, minute, second, millisecond));
    } catch (const ConversionError&) {
        std::u16string text = decimal(year);
        appendSeparator(text, fs.DateSeparator);
        text += decimal(month);
        appendSeparator(text, fs.DateSeparator);
        text += decimal(day) + u" " + decimal(hour);
        appendSeparator(text, fs.TimeSeparator);
        text += decimal(minute);
        appendSeparator(text, fs.TimeSeparator);
        text += decimal(second);
        appendSeparator(text, fs.DecimalSeparator);
        text += decimal(millisecond);
        throw ConversionError(u"'" + text + u"' is not a valid date and time");
    }
}

DateParts SplitDate(DateTime value) {
    return DateOfDayNumber(DayAndMillisecondOf(value).dayNumber);
}

DateTimeParts SplitDayAndMillisecond(DayAndMillisecond count) {
    const DateParts date = DateOfDayNumber(count.dayNumber);
    const auto ms = static_cast<int>(count.millisecond);
    return {date.year, date.month, date.day, ms / 3'600'000, ms / 60'000 % 60, ms / 1'000 % 60, ms % 1'000};
}

DateTimeParts SplitDateTime(DateTime value) { return SplitDayAndMillisecond(DayAndMillisecondOf(value)); }

int YearPart(DateTime value) { return SplitDate(value).year; }
int MonthPart(DateTime value) { return SplitDate(value).month; }
int DayPart(DateTime value) { return SplitDate(value).day; }
int HourPart(DateTime value) { return SplitDateTime(value).hour; }
int MinutePart(DateTime value) { return SplitDateTime(value).minute; }
int SecondPart(DateTime value) { return SplitDateTime(value).second; }

namespace {

Day dayOf(DateTime value) { return Day::FromDayNumber(DayAndMillisecondOf(value).dayNumber); }

// 52 or 53, for any year the arithmetic can reach (also above 9999).
int isoWeeksInYearUnchecked(std::int64_t year) {
    return static_cast<int>((IsoWeekOneMonday(year + 1) - IsoWeekOneMonday(year)) / 7);
}

}  // namespace

int WeekdaySundayFirst(DateTime value) { return dayOf(value).weekday().sundayOne(); }

int WeekdayMondayFirst(DateTime value) { return dayOf(value).weekday().mondayOne(); }

// Counted on the day the value splits into, so that a value within half a millisecond of
// midnight gets the ordinal of the day it names.
int OrdinalDay(DateTime value) {
    const Day day = dayOf(value);
    return static_cast<int>(day - DayOf(CivilOf(day).year, 1, 1) + 1);
}

int IsoWeeksInYear(int year) {
    if (year < 1 || year > 9999) failDateEncode();
    return isoWeeksInYearUnchecked(year);
}

// Computed on the day the value splits into: the weeks from the Monday of week 1 of its year,
// of the year before when it lies before that Monday, of the year after when on or after its.
IsoWeekDateParts IsoWeekDate(DateTime value) {
    const Day day = dayOf(value);
    const int weekday = day.weekday().mondayOne();
    std::int64_t year = CivilOf(day).year;
    if (const Day next = IsoWeekOneMonday(year + 1); day >= next) return {static_cast<int>(year + 1), 1, weekday};
    Day monday = IsoWeekOneMonday(year);
    if (day < monday) monday = IsoWeekOneMonday(--year);
    return {static_cast<int>(year), static_cast<int>((day - monday) / 7 + 1), weekday};  // week [1, 53]
}

int IsoWeek(DateTime value) { return IsoWeekDate(value).week; }

// The date is that of the integer part, not of the rounded count: with the absolute fraction
// added back, a value just before midnight must not gain the next day as well.
double JulianDay(DateTime value) {
    const Day day = dayOf(std::trunc(value));  // raises before 1 January 0001 like the split
    // Julian day 2415019 began at noon of 30 December 1899, day 0.
    return static_cast<double>(day.serial() + 2'415'019) - 0.5 + absoluteFraction(value);
}

// The day is taken from the integer part, like the time of day that is added back, so that a
// value just before midnight keeps its own day and time instead of gaining a day.
DateTime AddMonths(DateTime value, std::int32_t months) {
    const DateParts p = SplitDate(std::trunc(value));
    std::int64_t y = p.year + months / 12;
    std::int64_t m = p.month + months % 12;
    if (m < 1 || m > 12) {
        const int s = months >= 0 ? 1 : -1;
        y += s;
        m -= 12 * s;
    }
    if (y < 1 || y > 9999) failDateEncode();
    const int day = std::min(p.day, MonthLength(static_cast<int>(y), static_cast<int>(m)));
    const DateTime r = ComposeDate(static_cast<int>(y), static_cast<int>(m), day);
    return joinDateAndTime(r, absoluteFraction(value));
}

DateTime AddMilliseconds(DateTime value, std::int64_t milliseconds) {
    std::int64_t sum;
    if (__builtin_add_overflow(MillisecondCount(value), milliseconds, &sum)) failInvalidOp();
    return FromMillisecondCount(sum);
}

DateTime AddSeconds(DateTime value, std::int64_t seconds) { return AddMilliseconds(value, checkedMul(seconds, 1000)); }
DateTime AddMinutes(DateTime value, std::int64_t minutes) { return AddSeconds(value, checkedMul(minutes, 60)); }
DateTime AddHours(DateTime value, std::int64_t hours) { return AddMinutes(value, checkedMul(hours, 60)); }

namespace {

std::int64_t distance(DateTime a, DateTime b) { return std::llabs(MillisecondCount(a) - MillisecondCount(b)); }

}  // namespace

std::int32_t WholeYearsBetween(DateTime a, DateTime b) { return static_cast<std::int32_t>(distance(a, b) / 31'557'600'000LL); }
std::int32_t WholeMonthsBetween(DateTime a, DateTime b) { return static_cast<std::int32_t>(distance(a, b) / 2'629'800'000LL); }
std::int32_t WholeWeeksBetween(DateTime a, DateTime b) { return static_cast<std::int32_t>(distance(a, b) / 604'800'000LL); }
std::int32_t WholeDaysBetween(DateTime a, DateTime b) { return static_cast<std::int32_t>(distance(a, b) / kMsPerDay); }
std::int64_t WholeHoursBetween(DateTime a, DateTime b) { return distance(a, b) / 3'600'000; }
std::int64_t WholeMinutesBetween(DateTime a, DateTime b) { return distance(a, b) / 60'000; }
std::int64_t WholeSecondsBetween(DateTime a, DateTime b) { return distance(a, b) / 1'000; }

double DaysSpan(DateTime a, DateTime b) { return std::fabs(a - b); }
double WeeksSpan(DateTime a, DateTime b) { return DaysSpan(a, b) / 7; }
double MonthsSpan(DateTime a, DateTime b) { return DaysSpan(a, b) / 30.4375; }
double YearsSpan(DateTime a, DateTime b) { return DaysSpan(a, b) / 365.25; }

int CompareDays(DateTime a, DateTime b) {
    if (std::trunc(a) == std::trunc(b)) return 0;
    return a > b ? 1 : -1;
}

int CompareTimesOfDay(DateTime a, DateTime b) {
    if (MillisecondCount(a) % kMsPerDay == MillisecondCount(b) % kMsPerDay) return 0;
    return absoluteFraction(a) > absoluteFraction(b) ? 1 : -1;
}

}  // namespace quillory
