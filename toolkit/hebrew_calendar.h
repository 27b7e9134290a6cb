#pragma once
// The Hebrew calendar by its arithmetic rules (the molad of Tishri and the four postponements),
// as Dershowitz and Reingold set them out in "Calendrical Calculations". ICU's Hebrew calendar
// starts some years a day late or early (5807 on 2 October 2046 instead of 1 October), so the
// world calendars take their Hebrew dates from here and only the names from ICU.
//
// Model: days are counted as fixed days (rata die): day 1 is 1 January 0001 (proleptic
// Gregorian), the same count as DateOfDayNumber's (datetime/date_time.h); a serial day plus
// kDayZeroOffset. Years are years of the world (anno mundi) from 1 on; the years 1..9999 of our
// days are the Hebrew years 3761 to 13760. Months count from Tishri = 1: in a common year
// Adar is 6 and Elul 12; in a leap year Adar I is 6, Adar II 7 and Elul 13.
//
// Nothing here raises; the callers keep years >= 1 and months and days within the year.

#include <cstdint>

namespace quillory::hebrew {

// The fixed day of 1 Tishri AM 1 (7 October 3761 BCE, Julian).
constexpr std::int64_t kEpoch = -1'373'427;

constexpr bool IsLeapYear(std::int64_t year) { return (7 * year + 1) % 19 < 7; }  // year >= 1
constexpr int MonthsInYear(std::int64_t year) { return IsLeapYear(year) ? 13 : 12; }

// Days from the epoch to 1 Tishri of `year`, with the molad postponements (not the year-length
// corrections of NewYear).
std::int64_t ElapsedDays(std::int64_t year);
// The fixed day of 1 Tishri of `year`.
std::int64_t NewYear(std::int64_t year);
// 353, 354, 355, 383, 384 or 385.
int DaysInYear(std::int64_t year);
int DaysInMonth(std::int64_t year, int month);

struct Date {
    std::int64_t year;
    int month;  // 1 = Tishri
    int day;
};

// The fixed day of a Hebrew date whose month and day lie within its year.
std::int64_t FixedOf(Date date);
// The Hebrew date of a fixed day on or after the epoch.
Date DateOfFixed(std::int64_t fixed);

}  // namespace quillory::hebrew
