#pragma once
// Whole days of the proleptic Gregorian calendar: a day, a weekday, and the one pair of
// conversions between a day and its civil date (year, month, day) that every other routine of
// the toolkit builds on.
//
// Model: a Day is a count of days. Its own epoch is that of the date-time value (date_time.h):
// day 0 is Saturday 30 December 1899, so serial() is the value's integer part at midnight. The
// other day counts the program meets are named conversions of it:
//   serial()     30 December 1899 is 0    (1 January 0001 is -693593, 31 December 9999 2958465)
//   dayNumber()  1 January 0001 is 1      (the millisecond counts of date_time.h count from it)
//   unixDays()   1 January 1970 is 0      (the POSIX time of the zone rules)
// A Weekday is one of the seven days; it is written in each numbering the program's functions
// use, each by its own name: 1 = Monday (ISO 8601, Qt's days of the week), 1 = Sunday (the
// locale record's day names), 0 = Sunday (POSIX rules and the C library's tm_wday) and one bit
// of a set, bit 0 = Monday (the working week).
//
// Range: the conversions are exact for every day within ±kCivilReach of day 0, about ±4 × 10^11
// years, which holds the day of every int64 count of seconds; years and days beyond it are
// outside the contract. Nothing here raises or checks a date: DayOf takes a month of 1..12 and
// counts any day from the month's first (31 April is 1 May, day 0 the last of March).
//
// The algorithms are Neri and Schneider's Euclidean affine forms ("Euclidean affine functions
// and their application to calendar algorithms", 2022), on a calendar shifted forward by whole
// 400-year cycles so that the arithmetic is unsigned: a shorter chain than the textbook
// divisions, which matters to every text of a new value.

#include <compare>
#include <cstdint>

namespace quillory {

class Weekday {
public:
    // n: 1 = Monday .. 7 = Sunday.
    static constexpr Weekday FromMondayOne(int n) { return Weekday(n % 7); }
    // n: 1 = Sunday .. 7 = Saturday.
    static constexpr Weekday FromSundayOne(int n) { return Weekday(n - 1); }
    // n: 0 = Sunday .. 6 = Saturday.
    static constexpr Weekday FromSundayZero(int n) { return Weekday(n); }
    static constexpr Weekday Monday() { return Weekday(1); }
    static constexpr Weekday Sunday() { return Weekday(0); }

    constexpr int mondayOne() const { return sundayZero_ == 0 ? 7 : sundayZero_; }  // [1, 7]
    constexpr int sundayOne() const { return sundayZero_ + 1; }                      // [1, 7]
    constexpr int sundayZero() const { return sundayZero_; }                         // [0, 6]
    constexpr unsigned bit() const { return 1u << (mondayOne() - 1); }               // bit 0 = Monday

    constexpr Weekday next() const { return Weekday(sundayZero_ == 6 ? 0 : sundayZero_ + 1); }
    // Days from this weekday forward to the next `later`, 0 when they are the same: [0, 6].
    constexpr int daysUntil(Weekday later) const { return (later.sundayZero_ - sundayZero_ + 7) % 7; }

    friend constexpr bool operator==(Weekday, Weekday) = default;

private:
    constexpr explicit Weekday(int sundayZero) : sundayZero_(sundayZero) {}
    int sundayZero_;  // [0, 6]: the form the day names and the weekday arithmetic use most cheaply
};

// The arithmetic below counts from a day this many days before day 0: whole 400-year cycles of
// 146097 days (which is also a whole number of weeks), 10^9 of them.
inline constexpr std::int64_t kCivilReach = 146'097'000'000'000;
static_assert(kCivilReach > INT64_MAX / 86'400, "the day of every int64 count of seconds");
static_assert(kCivilReach % 7 == 0, "the shift keeps the weekday");

class Day {
public:
    constexpr Day() = default;  // 30 December 1899

    static constexpr Day FromSerial(std::int64_t serial) { return Day(serial); }
    static constexpr Day FromDayNumber(std::int64_t dayNumber) { return Day(dayNumber - kDayNumberOfZero); }
    static constexpr Day FromUnixDays(std::int64_t unixDays) { return Day(unixDays + kUnixDayZero); }

    constexpr std::int64_t serial() const { return serial_; }
    constexpr std::int64_t dayNumber() const { return serial_ + kDayNumberOfZero; }
    constexpr std::int64_t unixDays() const { return serial_ - kUnixDayZero; }

    constexpr Weekday weekday() const {
        // Day 0 was a Saturday (6 from Sunday); the shift is whole weeks: [0, 6].
        return Weekday::FromSundayZero(static_cast<int>((static_cast<std::uint64_t>(serial_ + kCivilReach) + 6) % 7));
    }

    constexpr Day operator+(std::int64_t days) const { return Day(serial_ + days); }
    constexpr Day operator-(std::int64_t days) const { return Day(serial_ - days); }
    constexpr std::int64_t operator-(Day other) const { return serial_ - other.serial_; }
    constexpr Day& operator+=(std::int64_t days) {
        serial_ += days;
        return *this;
    }
    friend constexpr auto operator<=>(Day, Day) = default;

    // The day number of day 0 and the serial of 1 January 1970.
    static constexpr std::int64_t kDayNumberOfZero = 693'594;
    static constexpr std::int64_t kUnixDayZero = 25'569;

private:
    constexpr explicit Day(std::int64_t serial) : serial_(serial) {}
    std::int64_t serial_ = 0;
};

struct CivilDate {
    std::int64_t year;
    int month;  // [1, 12]
    int day;    // [1, 31]
    friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr bool IsLeapYear(std::int64_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

namespace civil_detail {

// Namespace-scope tables: a table local to a constexpr function is copied to the stack at
// every call.
inline constexpr int kMonthLength[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
inline constexpr int kDaysBefore[13] = {0, 0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};

}  // namespace civil_detail

// Days of a month (1..12) / before its first day, in a common or a leap year.
constexpr int DaysInMonth(int month, bool leap) {
    return civil_detail::kMonthLength[month] + (leap && month == 2 ? 1 : 0);
}
constexpr int DaysBeforeMonth(int month, bool leap) {
    return civil_detail::kDaysBefore[month] + (leap && month > 2 ? 1 : 0);
}

namespace civil_detail {

// The computational calendar: years begin on 1 March (January and February count as months 13
// and 14 of the year before), and its day 0 is 1 March of year -kShiftYears.
inline constexpr std::int64_t kShiftYears = kCivilReach / 146'097 * 400;  // 4 × 10^11
// Serial of 1 March of year 0: 1 January 0001 is 306 days later, at serial -693593.
inline constexpr std::int64_t kMarchOfYearZero = -693'899;

}  // namespace civil_detail

// The day of a civil date (Neri and Schneider's to_rata_die).
constexpr Day DayOf(std::int64_t year, int month, int day) {
    using namespace civil_detail;
    const bool janOrFeb = month < 3;
    const auto y = static_cast<std::uint64_t>(year + kShiftYears) - janOrFeb;  // [0, 8 × 10^11]
    const auto m = static_cast<std::uint32_t>(janOrFeb ? month + 12 : month);   // [3, 14]
    const std::uint64_t century = y / 100;
    const std::uint64_t yearDays = 1461 * y / 4 - century + century / 4;        // days before 1 March of y
    const std::uint32_t monthDays = (979 * m - 2919) / 32;                       // [0, 337] before month m
    const auto days = static_cast<std::int64_t>(yearDays + monthDays) + (day - 1);
    return Day::FromSerial(days - kCivilReach + kMarchOfYearZero);
}

// The civil date of a day (Neri and Schneider's to_date).
constexpr CivilDate CivilOf(Day d) {
    using namespace civil_detail;
    const std::uint64_t n1 = 4 * static_cast<std::uint64_t>(d.serial() - kMarchOfYearZero + kCivilReach) + 3;
    const std::uint64_t century = n1 / 146097;
    const std::uint32_t n2 = static_cast<std::uint32_t>(n1 % 146097) | 3u;  // 4 × day of the century + 3
    const std::uint64_t p2 = std::uint64_t{2939745} * n2;
    const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);          // [0, 99]
    const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // [0, 365] from 1 March
    const std::uint32_t n3 = 2141 * dayOfYear + 197913;
    const std::uint32_t month = n3 >> 16;                // [3, 14]
    const std::uint32_t day = (n3 & 0xFFFF) / 2141 + 1;  // [1, 31]
    const bool janOrFeb = dayOfYear >= 306;
    return {static_cast<std::int64_t>(100 * century + yearOfCentury + janOrFeb) - kShiftYears,
            static_cast<int>(janOrFeb ? month - 12 : month), static_cast<int>(day)};
}

static_assert(DayOf(1899, 12, 30).serial() == 0 && DayOf(1, 1, 1).dayNumber() == 1 &&
              DayOf(1970, 1, 1).unixDays() == 0 && DayOf(9999, 12, 31).serial() == 2'958'465);
static_assert(CivilOf(Day::FromSerial(-693'593)) == CivilDate{1, 1, 1} &&
              CivilOf(Day::FromSerial(60)) == CivilDate{1900, 2, 28} &&
              CivilOf(Day::FromSerial(61)) == CivilDate{1900, 3, 1});
static_assert(Day().weekday() == Weekday::FromSundayZero(6) && DayOf(1, 1, 1).weekday() == Weekday::Monday());

// The Monday of week 1 of an ISO 8601 week-numbering year: the week that holds 4 January.
constexpr Day IsoWeekOneMonday(std::int64_t year) {
    const Day january4 = DayOf(year, 1, 4);
    return january4 - Weekday::Monday().daysUntil(january4.weekday());
}

}  // namespace quillory
