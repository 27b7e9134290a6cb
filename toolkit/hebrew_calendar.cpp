#include "toolkit/hebrew_calendar.h"

namespace quillory::hebrew {

std::int64_t ElapsedDays(std::int64_t year) {
    const std::int64_t months = (235 * year - 234) / 19;  // months before Tishri of `year`, >= 0
    const std::int64_t parts = 12'084 + 13'753 * months;   // parts (1/1080 hour) past noon of the first molad
    const std::int64_t day = 29 * months + parts / 25'920;
    // Molad on a Sunday, Wednesday or Friday: 1 Tishri moves to the next day.
    return (3 * (day + 1)) % 7 < 3 ? day + 1 : day;
}

namespace {

// The postponements that keep year lengths within 353..355 and 383..385 days.
int YearLengthCorrection(std::int64_t year) {
    const std::int64_t before = ElapsedDays(year - 1);
    const std::int64_t start = ElapsedDays(year);
    const std::int64_t after = ElapsedDays(year + 1);
    if (after - start == 356) return 2;
    if (start - before == 382) return 1;
    return 0;
}

}  // namespace

std::int64_t NewYear(std::int64_t year) { return kEpoch + ElapsedDays(year) + YearLengthCorrection(year); }

int DaysInYear(std::int64_t year) { return static_cast<int>(NewYear(year + 1) - NewYear(year)); }

int DaysInMonth(std::int64_t year, int month) {
    const bool leap = IsLeapYear(year);
    switch (month) {
        case 1: return 30;                                 // Tishri
        case 2: return DaysInYear(year) % 10 == 5 ? 30 : 29;  // Heshvan: long in 355- and 385-day years
        case 3: return DaysInYear(year) % 10 == 3 ? 29 : 30;  // Kislev: short in 353- and 383-day years
        case 4: return 29;                                 // Tevet
        case 5: return 30;                                 // Shevat
        default: break;
    }
    // From Adar (I) on the months alternate 30, 29 in a leap year and 29, 30 in a common one.
    const int fromAdar = month - 6;  // [0, 7]
    return (fromAdar % 2 == 0) == leap ? 30 : 29;
}

std::int64_t FixedOf(Date date) {
    std::int64_t fixed = NewYear(date.year);
    for (int m = 1; m < date.month; ++m) fixed += DaysInMonth(date.year, m);
    return fixed + date.day - 1;
}

Date DateOfFixed(std::int64_t fixed) {
    // The mean year is 365.2468 days: the estimate is at most a year off either way.
    std::int64_t year = (fixed - kEpoch) * 10'000 / 3'652'468 + 1;
    if (year < 1) year = 1;
    std::int64_t start = NewYear(year);
    while (start > fixed) start = NewYear(--year);
    for (std::int64_t next = NewYear(year + 1); next <= fixed; next = NewYear(year + 1)) {
        ++year;
        start = next;
    }
    int dayOfYear = static_cast<int>(fixed - start);  // [0, 384]
    const int yearLength = DaysInYear(year);
    int month = 1;
    for (;; ++month) {
        int length = 30;
        if (month == 2) length = yearLength % 10 == 5 ? 30 : 29;
        else if (month == 3) length = yearLength % 10 == 3 ? 29 : 30;
        else length = DaysInMonth(year, month);
        if (dayOfYear < length) break;
        dayOfYear -= length;
    }
    return {year, month, dayOfYear + 1};
}

}  // namespace quillory::hebrew
