#include "toolkit/world_holiday_calendars.h"

#include <cmath>
#include <iterator>
#include <numbers>

#include "toolkit/hebrew_calendar.h"
#include "toolkit/serial_days.h"
#include "toolkit/solar_events.h"
#include "toolkit/world_calendars.h"

namespace quillory {
namespace {

void keep(std::int32_t day, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    if (day >= first && day <= last) out.push_back(day);
}

// The day-th day counted from the first of the month (day 0 is the day before, 30 of a month
// of 29 days the first of the next): the data counts days that way.
void lunarDays(WorldCalendar calendar, int month, bool leap, int day, std::int32_t first, std::int32_t last,
               std::vector<std::int32_t>& out) {
    const auto from = TryToCalendarDate(calendar, first);
    const auto to = TryToCalendarDate(calendar, last);
    if (!from || !to) return;
    for (std::int32_t year = from->year - 1; year <= to->year + 1; ++year) {
        CalendarDate date;
        date.year = year;
        date.month = month;
        date.leapMonth = leap;
        if (const auto start = TryFromCalendarDate(calendar, date)) keep(*start + day - 1, first, last, out);
    }
}

// The Umm al-Qura months by the rules Saudi Arabia reckoned them by in their years (the new moon
// before 0 h UT up to 1419 AH; from 1420 AH the moon setting after the sun at Mecca on the 29th,
// from 1423 AH past the new moon too), computed ahead rather than ICU's table: the holiday data's
// Islamic dates are its source's, and that source reckons them so, where ICU's table gives other
// days before 1420 AH and after 1450 AH. {serial day of 1 Muharram, bit m: month m + 1 has 30 days}.
struct IslamicYear {
    std::int32_t muharram;
    std::uint16_t longMonths;
};
constexpr IslamicYear kIslamicYears[] = {
#include "toolkit/islamic_months.inc"
};
constexpr int kFirstIslamicYear = 1356;
constexpr int kLastIslamicYear = kFirstIslamicYear + static_cast<int>(std::size(kIslamicYears)) - 1;

// Outside the table's years the calendar layer's Umm al-Qura calendar.
void islamicDays(int month, int day, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    // 1 Muharram 1 AH (16 July 622, Julian) as a serial day, and the mean Islamic year
    constexpr double kEpoch = -466579, kYear = 354.36667;
    const int from = static_cast<int>(std::floor((first - kEpoch) / kYear)) + 1;
    const int to = static_cast<int>(std::floor((last - kEpoch) / kYear)) + 1;
    for (int year = from - 1; year <= to + 1; ++year) {
        if (year < kFirstIslamicYear || year > kLastIslamicYear) {
            CalendarDate date;
            date.year = year;
            date.month = month;
            if (const auto start = TryFromCalendarDate(WorldCalendar::IslamicUmmAlQura, date)) keep(*start + day - 1, first, last, out);
            continue;
        }
        const IslamicYear& y = kIslamicYears[year - kFirstIslamicYear];
        std::int32_t start = y.muharram;
        for (int m = 1; m < month; ++m) start += 29 + (y.longMonths >> (m - 1) & 1);
        keep(start + day - 1, first, last, out);
    }
}

// Vietnam's lunisolar years since its calendar is reckoned at UTC+7 (1968): the Chinese rules an
// hour west of Beijing, which begin some months a day earlier (Tet 1985 a month earlier, with its
// own leap month; 2007, 2030 and 2053 a day). {serial day of the new year, the leap month follows
// this month (0: none), bit i: the i-th month, a leap month in its place, has 30 days}.
struct VietnameseYear {
    std::int32_t newYear;
    int leapMonth;
    std::uint16_t thirty;
};
constexpr VietnameseYear kVietnameseYears[] = {
#include "toolkit/vietnamese_months.inc"
};
constexpr int kFirstVietnameseYear = 1968;
constexpr int kLastVietnameseYear = kFirstVietnameseYear + static_cast<int>(std::size(kVietnameseYears)) - 1;

// Outside the table's years the Chinese calendar of the calendar layer.
void vietnameseDays(int month, bool leap, int day, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    for (int year = YearOfSerialDay(first) - 1; year <= YearOfSerialDay(last) + 1; ++year) {
        if (year < kFirstYear || year > kLastYear) continue;
        if (year < kFirstVietnameseYear || year > kLastVietnameseYear) {
            // the Chinese year that began in this Gregorian year (its new year lies in January or February)
            const auto midYear = TryToCalendarDate(WorldCalendar::Chinese, SerialDayOf(year, 7, 1));
            if (!midYear) continue;
            CalendarDate date;
            date.year = midYear->year;
            date.month = month;
            date.leapMonth = leap;
            if (const auto start = TryFromCalendarDate(WorldCalendar::Chinese, date)) keep(*start + day - 1, first, last, out);
            continue;
        }
        const VietnameseYear& y = kVietnameseYears[year - kFirstVietnameseYear];
        if (leap && y.leapMonth != month) continue;
        // the month's place in the year: a leap month follows its namesake
        const int index = leap || (y.leapMonth && month > y.leapMonth) ? month : month - 1;
        std::int32_t start = y.newYear;
        for (int i = 0; i < index; ++i) start += 29 + (y.thirty >> i & 1);
        keep(start + day - 1, first, last, out);
    }
}

// Hebrew months as the data numbers them (Nisan = 1 .. Elul = 6, Tishrei = 7 .. Shvat = 11,
// Adar = 12, Adar II = 13) in the year counted from Tishri: Adar is Adar I in a leap year, and
// Adar II is Adar in a common one.
void hebrewDays(int month, int day, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    const auto from = hebrew::DateOfFixed(std::int64_t{first} + kDayZeroOffset).year;
    const auto to = hebrew::DateOfFixed(std::int64_t{last} + kDayZeroOffset).year;
    for (std::int64_t year = from - 1; year <= to + 1; ++year) {
        const bool leap = hebrew::IsLeapYear(year);
        int m = 0;
        if (month >= 7 && month <= 11) m = month - 6;
        else if (month == 12) m = 6;
        else if (month == 13) m = leap ? 7 : 6;
        else m = month + (leap ? 7 : 6);
        const std::int64_t start = hebrew::FixedOf({year, m, 1}) - kDayZeroOffset;
        keep(static_cast<std::int32_t>(start + day - 1), first, last, out);
    }
}

// The revised Bengali calendar of Bangladesh as the data's rules count it (the revision of
// 1987): the year from 14 April; five months of 31 days, then 30, Falgun 31 when the Gregorian
// February in it has 29 days, so that every date keeps its Gregorian day.
void bengaliDays(int month, int day, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    constexpr int kLength[12] = {31, 31, 31, 31, 31, 30, 30, 30, 30, 30, 30, 30};
    for (int year = YearOfSerialDay(first) - 1; year <= YearOfSerialDay(last); ++year) {
        if (year < kFirstYear || year >= kLastYear) continue;
        std::int32_t d = SerialDayOf(year, 4, 14);
        for (int m = 1; m < month; ++m) d += kLength[m - 1] + (m == 11 && IsLeapYear(year + 1) ? 1 : 0);
        keep(d + day - 1, first, last, out);
    }
}

// The sun's apparent longitude in degrees at a Julian Ephemeris Day, by Meeus ch. 25 (within
// 0.01 degrees, a quarter of an hour of the sun's motion).
double solarLongitude(double jde) {
    constexpr double kDegree = std::numbers::pi / 180;
    const double t = (jde - 2451545.0) / 36525;
    const double l0 = 280.46646 + t * (36000.76983 + t * 0.0003032);
    const double m = (357.52911 + t * (35999.05029 - t * 0.0001537)) * kDegree;
    const double c = (1.914602 - t * (0.004817 + t * 0.000014)) * std::sin(m) + (0.019993 - 0.000101 * t) * std::sin(2 * m) +
                     0.000289 * std::sin(3 * m);
    const double omega = (125.04 - 1934.136 * t) * kDegree;
    const double lambda = l0 + c - 0.00569 - 0.00478 * std::sin(omega);
    return std::fmod(std::fmod(lambda, 360) + 360, 360);
}

// The solar terms from the start of spring (term 1, the sun at 315 degrees) on, 15 degrees
// apart, each the day it begins in the zone (China UTC+8, Vietnam UTC+7), plus day - 1.
void solarTermDays(int term, int day, int zoneHours, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    const double target = std::fmod(315.0 + 15.0 * (term - 1), 360.0);
    constexpr double kJulianDayOf1970 = 2440587.5;
    for (int year = YearOfSerialDay(first) - 1; year <= YearOfSerialDay(last) + 1; ++year) {
        if (year < kFirstYear || year > kLastYear) continue;
        // from the March equinox of the year on, about a degree a day
        const double equinox = static_cast<double>(SolarEventInstant(year, SolarEvent::MarchEquinox)) / 86400 + kJulianDayOf1970;
        double jde = equinox + target / 360 * 365.2422;
        for (int i = 0; i < 6; ++i) {
            double delta = target - solarLongitude(jde);
            delta = std::fmod(delta + 540, 360) - 180;
            jde += delta * 365.2422 / 360;
        }
        const double ut = (jde - kJulianDayOf1970) * 86400 - DeltaTSeconds(year + 0.5) + zoneHours * 3600.0;
        const auto days = static_cast<std::int32_t>(std::floor(ut / 86400));
        keep(days + YearStartDay(1970) + day - 1, first, last, out);
    }
}

}  // namespace

bool OtherCalendarDays(const WorldRuleForm& f, std::int32_t first, std::int32_t last, std::vector<std::int32_t>& out) {
    switch (f.base) {
        case WorldBase::Julian:
            for (int year = YearOfSerialDay(first) - 1; year <= YearOfSerialDay(last) + 1; ++year) {
                if (year < kFirstYear || year > kLastYear) continue;
                CalendarDate date{year, f.month, f.day, false, -1};
                if (const auto day = TryFromCalendarDate(WorldCalendar::Julian, date)) keep(*day, first, last, out);
            }
            return true;
        case WorldBase::Islamic:
            islamicDays(f.month, f.day, first, last, out);
            return true;
        case WorldBase::Persian:
            lunarDays(WorldCalendar::Persian, f.month, false, f.day, first, last, out);
            return true;
        case WorldBase::Hebrew:
            hebrewDays(f.month, f.day, first, last, out);
            return true;
        case WorldBase::Bengali:
            bengaliDays(f.month, f.day, first, last, out);
            return true;
        case WorldBase::Lunisolar:
            if (f.lunisolar == LunisolarKind::Vietnamese) {
                vietnameseDays(f.month, f.leapMonth, f.day, first, last, out);
                return true;
            }
            lunarDays(f.lunisolar == LunisolarKind::Korean ? WorldCalendar::Dangi : WorldCalendar::Chinese, f.month,
                      f.leapMonth, f.day, first, last, out);
            return true;
        case WorldBase::SolarTerm:
            solarTermDays(f.offset, f.day, f.lunisolar == LunisolarKind::Vietnamese ? 7 : 8, first, last, out);
            return true;
        default:
            return false;
    }
}

}  // namespace quillory
