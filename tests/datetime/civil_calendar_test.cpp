// The day, the weekday and the civil-date conversions against the standard library's calendar.

#include "datetime/civil_calendar.h"

#include <gtest/gtest.h>

#include <chrono>

namespace quillory {
namespace {

// Every day of the years <chrono> can name (-32767 to 32767, both sides of year 0) both ways,
// with its weekday in each numbering and its counts from the three epochs.
TEST(CivilCalendar, EveryDayOfChronosYearsAgreesWithChrono) {
    using namespace std::chrono;
    const sys_days dayZero = sys_days{year{1899} / December / 30};
    const sys_days dayNumberZero = sys_days{year{0} / December / 31};
    const sys_days last = sys_days{year::max() / December / 31};
    int failures = 0;
    for (sys_days d = sys_days{year::min() / January / 1}; d <= last && failures < 10; d += days{1}) {
        const year_month_day ymd{d};
        const CivilDate want{static_cast<int>(ymd.year()), static_cast<int>(unsigned{ymd.month()}),
                             static_cast<int>(unsigned{ymd.day()})};
        const Day day = Day::FromSerial((d - dayZero).count());
        const CivilDate got = CivilOf(day);
        const Day back = DayOf(want.year, want.month, want.day);
        const weekday w{d};
        const bool ok = got == want && back == day && day.unixDays() == d.time_since_epoch().count() &&
                        day.dayNumber() == (d - dayNumberZero).count() &&
                        day.weekday().sundayZero() == static_cast<int>(w.c_encoding()) &&
                        day.weekday().mondayOne() == static_cast<int>(w.iso_encoding()) &&
                        day.weekday().sundayOne() == static_cast<int>(w.c_encoding()) + 1 &&
                        day.weekday().bit() == 1u << (w.iso_encoding() - 1) &&
                        IsLeapYear(want.year) == ymd.year().is_leap();
        if (!ok && ++failures <= 10)
            ADD_FAILURE() << want.year << '-' << want.month << '-' << want.day << ": split as " << got.year << '-'
                          << got.month << '-' << got.day << ", composed as serial " << back.serial()
                          << ", weekday " << day.weekday().sundayZero();
    }
}

// Far beyond those years the calendar repeats every 400 years of 146097 days: a date of the
// chrono years moved by whole cycles out to the edges of the reach keeps its month, day and
// weekday, in both directions.
TEST(CivilCalendar, RepeatsEvery400YearsOutToItsReach) {
    const struct {
        CivilDate date;
        const char* why;
    } dates[] = {
        {{2000, 2, 29}, "a leap day of a century divisible by 400"},
        {{1900, 3, 1}, "the day after the 28 February of a common century"},
        {{1, 1, 1}, "the first day of the date-time values"},
        {{-1, 12, 31}, "the last day of a year before year 0"},
    };
    for (const auto& c : dates) {
        const Day day = DayOf(c.date.year, c.date.month, c.date.day);
        for (const std::int64_t cycles : {-999'999'990LL, -1'000'000LL, -1LL, 1LL, 1'000'000LL, 999'999'990LL}) {
            const Day moved = day + cycles * 146'097;
            const CivilDate want{c.date.year + cycles * 400, c.date.month, c.date.day};
            EXPECT_EQ(CivilOf(moved), want) << c.why << ", " << cycles << " cycles";
            EXPECT_EQ(DayOf(want.year, want.month, want.day), moved) << c.why << ", " << cycles << " cycles";
            EXPECT_EQ(moved.weekday(), day.weekday()) << c.why << ", " << cycles << " cycles";
        }
    }
    // The day of the largest and smallest int64 second counts.
    for (const std::int64_t unixDays : {INT64_MAX / 86'400, INT64_MIN / 86'400 - 1}) {
        const Day day = Day::FromUnixDays(unixDays);
        const CivilDate date = CivilOf(day);
        EXPECT_EQ(DayOf(date.year, date.month, date.day), day) << unixDays;
    }
}

TEST(CivilCalendar, DayOfCountsDaysPastTheMonthsEnds) {
    EXPECT_EQ(DayOf(2026, 4, 31), DayOf(2026, 5, 1));
    EXPECT_EQ(DayOf(2026, 3, 0), DayOf(2026, 2, 28));
    EXPECT_EQ(DayOf(2024, 3, 0), DayOf(2024, 2, 29));
    EXPECT_EQ(DayOf(2026, 1, -30), DayOf(2025, 12, 1));
}

TEST(Weekday, EachNumberingNamesTheSameDay) {
    const struct {
        int mondayOne, sundayOne, sundayZero;
        unsigned bit;
        const char* why;
    } cases[] = {
        {1, 2, 1, 0x01, "Monday"},  {2, 3, 2, 0x02, "Tuesday"}, {5, 6, 5, 0x10, "Friday"},
        {6, 7, 6, 0x20, "Saturday"}, {7, 1, 0, 0x40, "Sunday, the day the numberings disagree on"},
    };
    for (const auto& c : cases) {
        for (const Weekday w : {Weekday::FromMondayOne(c.mondayOne), Weekday::FromSundayOne(c.sundayOne),
                                Weekday::FromSundayZero(c.sundayZero)}) {
            EXPECT_EQ(w.mondayOne(), c.mondayOne) << c.why;
            EXPECT_EQ(w.sundayOne(), c.sundayOne) << c.why;
            EXPECT_EQ(w.sundayZero(), c.sundayZero) << c.why;
            EXPECT_EQ(w.bit(), c.bit) << c.why;
        }
    }
    EXPECT_EQ(Weekday::Sunday().next(), Weekday::Monday());
    EXPECT_EQ(Weekday::FromSundayZero(6).next(), Weekday::Sunday());
    EXPECT_EQ(Weekday::Monday().daysUntil(Weekday::Sunday()), 6);
    EXPECT_EQ(Weekday::Sunday().daysUntil(Weekday::Monday()), 1);
    EXPECT_EQ(Weekday::Monday().daysUntil(Weekday::Monday()), 0);
}

// Week 1 holds the year's first Thursday: its Monday lies from 29 December to 4 January.
TEST(IsoWeekOneMonday, IsTheMondayOfTheWeekOfTheFirstThursday) {
    using namespace std::chrono;
    for (int y = 1; y <= 9999; ++y) {
        const Day monday = IsoWeekOneMonday(y);
        const sys_days firstThursday = sys_days{year{y} / January / Thursday[1]};
        ASSERT_EQ(monday.unixDays(), (firstThursday - days{3}).time_since_epoch().count()) << y;
    }
}

}  // namespace
}  // namespace quillory
