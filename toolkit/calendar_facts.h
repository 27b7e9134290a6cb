#pragma once
// The calendar questions the date views put: Easter, the next yearly recurrence of a date, the
// first Monday of a month, weekdays and weekends, quarters, the zodiac sign, the age breakdown
// between two moments and the SQL form of a date.
//
// Model: date-time values (datetime/date_time.h): day 0 is 30 December 1899, the fraction is
// the time of day, proleptic Gregorian calendar, years 1 to 9999. Weekdays are numbered
// 1 = Sunday .. 7 = Saturday (WeekdaySundayFirst) unless a function says otherwise.
//
// Raises ConversionError "Invalid argument to date encode" from EasterSunday and OrthodoxEaster for a year outside
// 1..9999 and from QuarterFirstDay / QuarterLastDay for a quarter outside 1..4 (or a bad year).
// The rest does not fail for dates of the years 1 to 9999.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "datetime/date_time.h"

namespace quillory {

// Easter Sunday of a Gregorian year 1..9999 as its month (3 or 4) and day, by the anonymous
// Gregorian computus; constexpr so that tables of every year can be made at compile time.
struct EasterDate {
    int month;
    int day;
};
constexpr EasterDate EasterMonthDay(std::int32_t year) {
    const int g = year % 19;                                                        // [0, 18]
    const int c = year / 100;                                                       // [0, 99]
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;               // [0, 29]
    const int i = h - (h / 28) * (1 - (h / 28) * (29 / (h + 1)) * ((21 - g) / 11));  // [0, 28]
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;                        // [0, 6]
    const int l = i - j;                                                            // [-6, 28]
    const int month = 3 + (l + 40) / 44;                                            // [3, 4]
    return {month, l + 28 - 31 * (month / 4)};                                      // [22, 31] or [1, 25]
}

// Easter Sunday of a Gregorian year, at midnight.
DateTime EasterSunday(std::int32_t year);
// Orthodox Easter: the Julian calendar's Easter Sunday of the year, as a Gregorian date at
// midnight (2 May 2027). Raises as EasterSunday.
DateTime OrthodoxEaster(std::int32_t year);

// Whole days from the date of `from` to the first yearly recurrence of the date of `occasion`
// that is not before it (times of day are dropped). A 29 February occasion recurs on
// 28 February of common years and stays on the 28th from then on.
double DaysUntilNext(DateTime from, DateTime occasion);

// The first Monday of the month of `value`, at midnight.
DateTime FirstMonday(DateTime value);

// Monday-to-Friday days from the date of `start` to the date of `end`, both included; the
// caller passes `start` not after `end`.
std::int32_t WeekdaysBetween(DateTime start, DateTime end);

// Whole Saturday-and-Sunday weekends inside the month of `value`.
std::int32_t WeekendsInMonth(DateTime value);

std::int32_t QuarterOf(DateTime value);  // 1..4
DateTime QuarterFirstDay(std::uint8_t quarter, std::int32_t year);
DateTime QuarterLastDay(std::uint8_t quarter, std::int32_t year);

struct TZodiacSign {
    std::u16string_view Name;
    // The last day of the sign as a day of a 365-day year; days of January before the 21st
    // count as days 366 to 385 of the year before.
    std::int32_t day;
};

inline constexpr std::array<TZodiacSign, 12> ZodiacTable = {{
    {u"Aquarius", 50},
    {u"Pisces", 79},
    {u"Aries", 110},
    {u"Taurus", 131},  // ends on 11 May
    {u"Gemini", 172},
    {u"Cancer", 203},
    {u"Leo", 233},
    {u"Virgo", 266},
    {u"Libra", 296},
    {u"Scorpio", 326},
    {u"Sagittarius", 357},
    {u"Capricorn", 385},
}};

// The Name of the zodiac sign of the date of `value` (empty when none qualifies). In a leap
// year the days from 29 February on count one further on top of the leap day itself.
std::u16string ZodiacSignOf(DateTime value);

struct AgeBreakdown {
    std::uint16_t years, months, days, hours, minutes, seconds;
};

// The span from `start` to `end` (not before `start`) as calendar years and months, then days,
// hours, minutes and seconds. Added back to `start` in that order (years and months with
// AddMonths, the rest as elapsed time), the parts reach `end` to the second; hours are 0..23,
// minutes and seconds 0..59.
AgeBreakdown AgeParts(DateTime start, DateTime end);

// The date as yyyy-mm-dd, the same under every locale.
std::u16string SqlDateText(DateTime value);

}  // namespace quillory
