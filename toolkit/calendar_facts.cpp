#include "toolkit/calendar_facts.h"

#include <algorithm>
#include <cmath>

#include "datetime/date_format.h"
#include "datetime/errors.h"

namespace quillory {
namespace {

DateTime dateOf(DateTime value) {
    const DateParts p = SplitDate(value);
    return ComposeDate(p.year, p.month, p.day);
}

// The serial day of a date of the years 1 to 10000. The Gregorian calendar repeats every 400
// years of 146097 days, which lets a recurrence in the year after 9999 still be counted.
DateTime serialOf(int year, int month, int day) {
    return year > 9999 ? ComposeDate(year - 400, month, day) + 146097 : ComposeDate(year, month, day);
}

// Raw values before day 0 do not order by time (-1.75 is later than -1.25), their millisecond
// counts do.
bool notAfter(DateTime a, DateTime b) { return MillisecondCount(a) <= MillisecondCount(b); }

// The year that AddMonths(value, months) lands in, for months >= 0.
std::int64_t yearAfter(DateTime value, std::int64_t months) {
    const DateParts p = SplitDate(std::trunc(value));
    return p.year + (p.month - 1 + months) / 12;
}

// The largest count, at most `count`, whose count × monthsPerUnit months added to the cursor
// keep it on the near side of `end`; the cursor is moved by that many.
std::int64_t fitMonths(DateTime& cursor, std::int64_t count, int monthsPerUnit, DateTime end) {
    for (; count > 0; --count) {
        const std::int64_t months = count * monthsPerUnit;
        if (yearAfter(cursor, months) > 9999) continue;
        const DateTime moved = AddMonths(cursor, static_cast<std::int32_t>(months));
        if (notAfter(moved, end)) {
            cursor = moved;
            return count;
        }
    }
    return 0;
}

// Days from 1 March to the first of March or April.
constexpr int DaysBeforeMonthJulian(int month) { return month == 4 ? 31 : 0; }

}  // namespace

DateTime EasterSunday(std::int32_t year) {
    // Outside these years the steps below could divide by zero before the date is composed.
    if (year < 1 || year > 9999) throw ConversionError(u"Invalid argument to date encode");
    const auto [month, day] = EasterMonthDay(year);
    DateTime date = ComposeDate(year, month, day);
    // The steps already give a Sunday; the walk keeps that a guarantee.
    while (WeekdaySundayFirst(date) != Weekday::Sunday().sundayOne()) date += 1;
    return date;
}

DateTime OrthodoxEaster(std::int32_t year) {
    if (year < 1 || year > 9999) throw ConversionError(u"Invalid argument to date encode");
    // Meeus's Julian computus: the paschal full moon of the 19-year cycle, then the Sunday after.
    const int a = year % 4, b = year % 7, c = year % 19;  // [0, 3], [0, 6], [0, 18]
    const int d = (19 * c + 15) % 30;                      // [0, 29]
    const int e = (2 * a + 4 * b - d + 34) % 7;            // [0, 6]
    const int month = (d + e + 114) / 31;                  // 3 or 4 (Julian)
    const int day = (d + e + 114) % 31 + 1;
    // From March on, the Julian calendar is this many days behind the Gregorian one in `year`
    // (-2 in the first century, 13 from 1900 to 2099).
    const int behind = year / 100 - year / 400 - 2;
    return ComposeDate(year, 3, 1) + DaysBeforeMonthJulian(month) + day - 1 + behind;
}

double DaysUntilNext(DateTime from, DateTime occasion) {
    const DateTime start = dateOf(from);
    const DateParts o = SplitDate(occasion);
    int year = o.year;
    int day = o.day;
    // Twelve months on at a time: the day clamps to the month's length and stays clamped.
    while (serialOf(year, o.month, day) < start) {
        ++year;
        day = std::min(day, MonthLength(year, o.month));
    }
    return serialOf(year, o.month, day) - start;
}

DateTime FirstMonday(DateTime value) {
    const DateParts p = SplitDate(value);
    const DateTime first = ComposeDate(p.year, p.month, 1);
    return first + Day::FromSerial(static_cast<std::int64_t>(first)).weekday().daysUntil(Weekday::Monday());
}

// Weeks run from Sunday to Saturday: the weekdays of the first week from `start` on, those of
// the last week up to `end`, and five for each whole week between.
std::int32_t WeekdaysBetween(DateTime start, DateTime end) {
    const DateTime s = std::trunc(start);
    const DateTime e = std::trunc(end);
    const int ds = WeekdaySundayFirst(s);  // [1, 7]
    const int de = WeekdaySundayFirst(e);  // [1, 7]
    const int a = 7 - ds;                  // [0, 6]
    const int head = std::min(a, 5);
    const DateTime s2 = s + a + 1;         // the Sunday after the week of s
    const int b = de - 1;                  // [0, 6]
    const int tail = std::min(b, 5);
    const DateTime e2 = e - b;             // the Sunday that begins the week of e
    // e2 - s2 is a multiple of 7; -7 when s and e share a week, which takes off the five
    // weekdays head and tail then both count.
    return head + tail + 5 * (static_cast<std::int32_t>(e2 - s2) / 7);
}

std::int32_t WeekendsInMonth(DateTime value) {
    const DateParts p = SplitDate(value);
    const DateTime first = ComposeDate(p.year, p.month, 1);
    const int length = MonthLength(p.year, p.month);
    std::int32_t weekends = 0;
    // A Sunday counts when its Saturday lies in the month too, so not a Sunday on the 1st.
    for (int k = 1; k < length; ++k)
        if (WeekdaySundayFirst(first + k) == Weekday::Sunday().sundayOne()) ++weekends;
    return weekends;
}

std::int32_t QuarterOf(DateTime value) { return (MonthPart(value) - 1) / 3 + 1; }

DateTime QuarterFirstDay(std::uint8_t quarter, std::int32_t year) {
    return ComposeDate(year, (quarter - 1) * 3 + 1, 1);
}

DateTime QuarterLastDay(std::uint8_t quarter, std::int32_t year) {
    switch (quarter) {
        case 1: return ComposeDate(year, 3, 31);
        case 2: return ComposeDate(year, 6, 30);
        case 3: return ComposeDate(year, 9, 30);
        case 4: return ComposeDate(year, 12, 31);
        default: return ComposeDate(year, 0, 0);  // raises
    }
}

std::u16string ZodiacSignOf(DateTime value) {
    int d = OrdinalDay(value);                      // [1, 366]
    if (d > 59 && IsLeapYear(YearPart(value))) d += 1;  // [1, 20] or [21, 367]
    // Early January continues the year before as days 366 to 385, in leap years too, so that
    // 20 January is Capricorn in every year.
    if (d < 21) d += 365;                           // [21, 385]
    for (const TZodiacSign& sign : ZodiacTable)
        if (sign.day >= d) return std::u16string(sign.Name);
    return {};
}

// The cursor moves from `start` by the whole years, months, days, hours and minutes between it
// and `end`. The whole units are averages (365.25 and 30.4375 days) while the cursor moves by
// calendar years and months, so a years or months count may carry the cursor past `end`; that
// step then takes the largest count that keeps it on the near side.
AgeBreakdown AgeParts(DateTime start, DateTime end) {
    AgeBreakdown parts{};
    DateTime cursor = start;

    std::int64_t years = WholeYearsBetween(end, start);
    const DateParts s = SplitDate(start);
    const DateParts e = SplitDate(end);
    if (s.day == e.day && s.month == e.month && s.year != e.year) years += 1;  // an anniversary
    parts.years = static_cast<std::uint16_t>(fitMonths(cursor, years, 12, end));

    parts.months = static_cast<std::uint16_t>(fitMonths(cursor, WholeMonthsBetween(end, cursor), 1, end));

    const std::int32_t days = WholeDaysBetween(end, cursor);
    parts.days = static_cast<std::uint16_t>(days);
    cursor = AddHours(cursor, 24LL * days);

    const std::int64_t hours = WholeHoursBetween(end, cursor);  // [0, 23]
    parts.hours = static_cast<std::uint16_t>(hours);
    cursor = AddMinutes(cursor, 60 * hours);

    const std::int64_t minutes = WholeMinutesBetween(end, cursor);  // [0, 59]
    parts.minutes = static_cast<std::uint16_t>(minutes);
    cursor = AddSeconds(cursor, 60 * minutes);

    parts.seconds = static_cast<std::uint16_t>(WholeSecondsBetween(end, cursor));  // [0, 59]
    return parts;
}

// The pattern takes nothing from a record, so any record renders it alike.
std::u16string SqlDateText(DateTime value) {
    static const TFormatSettings any;
    return FormatDateValue(any, u"yyyy\"-\"mm\"-\"dd", value);
}

}  // namespace quillory
