#include "datetime/date_time.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "datetime/errors.h"
#include "datetime/format_settings.h"

namespace quillory {
namespace {

constexpr int kMonthLengths[2][13] = {
    {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
    {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
};

// Days of the year before the 1st of each month, common and leap.
constexpr unsigned kDaysBeforeMonth[2][13] = {
    {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334},
    {0, 0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335},
};

// Day number (1 January 0001 is day 1) of 1 January 1970.
constexpr std::int64_t kUnixEpochDay = 719'163;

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

// Days since 1 January 1970 of a proleptic Gregorian date (Hinnant's days_from_civil).
std::int64_t daysFromCivil(std::int64_t y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;                                        // [0, 399]
    const std::int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;      // [0, 365]
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;                // [0, 146096]
    return era * 146097 + doe - 719468;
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

// Neri and Schneider's Euclidean affine form of the civil calendar: a shorter chain of
// multiplications than the textbook divisions, which matters to every text of a new value.
// Counted in years that start on 1 March, from 1 March of year 0 (day number -305).
DateParts DateOfDayNumber(std::int64_t dayNumber) {
    const std::uint64_t n1 = 4 * static_cast<std::uint64_t>(dayNumber + 305) + 3;
    const std::uint64_t century = n1 / 146097;
    const std::uint32_t n2 = static_cast<std::uint32_t>(n1 % 146097) | 3u;  // 4 × day of century + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365]
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 >> 16;                 // [3, 14]
    const std::uint32_t day = (n3 & 0xFFFF) / 2141 + 1;  // [1, 31]
    const bool janOrFeb = dayOfYear >= 306;
    return {static_cast<int>(100 * century + yearOfCentury + janOrFeb),
            static_cast<int>(janOrFeb ? month - 12 : month), static_cast<int>(day)};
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

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int YearLength(int year) { return IsLeap(year) ? 366 : 365; }

int MonthLength(int year, int month) { return kMonthLengths[IsLeap(year)][month]; }

int MonthLength(DateTime value) {
    const DateParts p = SplitDate(value);
    return MonthLength(p.year, p.month);
}

DateTime ComposeDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) failDateEncode();
    // Unsigned from here on: the year is checked positive, and unsigned division by constants
    // needs no sign fix-ups.
    const unsigned y = static_cast<unsigned>(year);
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    if (day > kMonthLengths[leap][month]) failDateEncode();
    const unsigned before = y - 1;                                                 // [0, 9998]
    const unsigned n = kDaysBeforeMonth[leap][month] + static_cast<unsigned>(day);  // [1, 366]
    const unsigned sinceYearOne = 365 * before + before / 4 - before / 100 + before / 400 + n;  // [1, 3652059]
    return static_cast<double>(static_cast<std::int64_t>(sinceYearOne) - kDayZeroOffset);
}

DateTime ComposeTime(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
        millisecond > 999)
        failTimeEncode();
    const std::int64_t ms = hour * 3'600'000LL + minute * 60'000LL + second * 1'000LL + millisecond;
    return static_cast<double>(ms) / static_cast<double>(kMsPerDay);
}

DateTime ComposeDateTime(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    try {
        return joinDateAndTime(ComposeDate(year, month, day), ComposeTime(hour, minute, second, millisecond));
    } catch (const ConversionError&) {
        const TFormatSettings& fs = FormatSettings();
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

int WeekdaySundayFirst(DateTime value) {
    return static_cast<int>(DayAndMillisecondOf(value).dayNumber % 7 + 1);
}

int WeekdayMondayFirst(DateTime value) {
    return static_cast<int>((DayAndMillisecondOf(value).dayNumber - 1) % 7 + 1);
}

// Counted on the day the value splits into, so that a value within half a millisecond of
// midnight gets the ordinal of the day it names.
int OrdinalDay(DateTime value) {
    const std::int64_t dayNumber = DayAndMillisecondOf(value).dayNumber;
    const int year = DateOfDayNumber(dayNumber).year;
    return static_cast<int>(dayNumber - (daysFromCivil(year, 1, 1) + kUnixEpochDay) + 1);
}

namespace {

// 52 or 53, for any year the arithmetic can reach (also above 9999).
int isoWeeksInYearUnchecked(int year) {
    const std::int64_t jan1 = daysFromCivil(year, 1, 1) + kUnixEpochDay;
    const std::int64_t w = (jan1 - 1) % 7 + 1;  // 1 = Monday
    return (w == 4 || (w == 3 && IsLeap(year))) ? 53 : 52;
}

}  // namespace

int IsoWeeksInYear(int year) {
    if (year < 1 || year > 9999) failDateEncode();
    return isoWeeksInYearUnchecked(year);
}

// Computed on the day the value splits into: the textbook rule (ordinal - weekday + 10) / 7.
IsoWeekDateParts IsoWeekDate(DateTime value) {
    const std::int64_t dayNumber = DayAndMillisecondOf(value).dayNumber;
    const int year = DateOfDayNumber(dayNumber).year;
    const int ordinal = static_cast<int>(dayNumber - (daysFromCivil(year, 1, 1) + kUnixEpochDay) + 1);
    const int weekday = static_cast<int>((dayNumber - 1) % 7 + 1);
    const int week = (ordinal - weekday + 10) / 7;  // [0, 53]
    if (week < 1) return {year - 1, isoWeeksInYearUnchecked(year - 1), weekday};
    if (week > isoWeeksInYearUnchecked(year)) return {year + 1, 1, weekday};
    return {year, week, weekday};
}

int IsoWeek(DateTime value) { return IsoWeekDate(value).week; }

// The date is that of the integer part, not of the rounded count: with the absolute fraction
// added back, a value just before midnight must not gain the next day as well.
double JulianDay(DateTime value) {
    const DateParts p = SplitDate(std::trunc(value));
    const std::int64_t a = (p.month - 14) / 12;
    const std::int64_t j = (1461 * (p.year + 4800 + a)) / 4 + (367 * (p.month - 2 - 12 * a)) / 12 -
                           (3 * ((p.year + 4900 + a) / 100)) / 4 + p.day - 32075;
    return static_cast<double>(j) - 0.5 + absoluteFraction(value);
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
