/*
 * Checks that DateFields splits a date value into calendar fields and a weekday, and that NextDay
 * steps those fields correctly. Splitting is compared with SplitDateTime, WeekdaySundayFirst and
 * literal fields; stepping is compared with the calendar of <chrono>. Values that lie before year
 * 1, are not finite or are far too large must throw.
 */
#include "datetime/date_fields.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "datetime/errors.h"

using namespace quillory;

namespace {

// The weekday is expected in the form that counts from Sunday = 1, so Monday is 2 and Saturday 7.
void ExpectFields(const DateFields& fields, const DateTimeParts& want, int weekday, const char* why) {
    const DateTimeParts& p = fields.parts();
    EXPECT_EQ(p.year, want.year) << why;
    EXPECT_EQ(p.month, want.month) << why;
    EXPECT_EQ(p.day, want.day) << why;
    EXPECT_EQ(p.hour, want.hour) << why;
    EXPECT_EQ(p.minute, want.minute) << why;
    EXPECT_EQ(p.second, want.second) << why;
    EXPECT_EQ(p.millisecond, want.millisecond) << why;
    EXPECT_EQ(fields.weekday().sundayOne(), weekday) << why;
}

}  // namespace

TEST(DateFields, SplitAValueLikeSplitDateTime) {
    // Before day 0 the whole part names the day and the fraction's size the time: -1.25 is day -1,
    // 29 December 1899, at 06:00. Times round to the nearest millisecond, so 0.4 ms before
    // midnight becomes the next day, on both sides of day 0.
    const struct {
        DateTime value;
        DateTimeParts parts;
        int weekday;
        const char* why;
    } cases[] = {
        {ComposeDateTime(2013, 12, 23, 13, 5, 9, 7), {2013, 12, 23, 13, 5, 9, 7}, 2, "a Monday afternoon"},
        {0.0, {1899, 12, 30, 0, 0, 0, 0}, 7, "day 0 was a Saturday"},
        {-1.25, {1899, 12, 29, 6, 0, 0, 0}, 6, "before day 0 the fraction is still the time of day"},
        {-693593.0, {1, 1, 1, 0, 0, 0, 0}, 2, "the first day, a Monday"},
        {ComposeDateTime(9999, 12, 31, 23, 59, 59, 999), {9999, 12, 31, 23, 59, 59, 999}, 6, "the last millisecond"},
        {1.0 - 0.4 / 86'400'000, {1899, 12, 31, 0, 0, 0, 0}, 1, "less than half a millisecond to midnight"},
        {-1.0 - (1.0 - 0.4 / 86'400'000), {1899, 12, 30, 0, 0, 0, 0}, 7, "the same before day 0"},
        {2958466.0, {10000, 1, 1, 0, 0, 0, 0}, 7, "past 9999 the arithmetic goes on"},
    };
    for (const auto& c : cases) {
        // The first call ties the fields to the free functions, the second to literals, so an
        // error common to both implementations still shows.
        ExpectFields(DateFields(c.value), SplitDateTime(c.value), WeekdaySundayFirst(c.value), c.why);
        ExpectFields(DateFields(c.value), c.parts, c.weekday, c.why);
    }
}

TEST(DateFields, RefuseValuesWithoutADate) {
    // Day -693593 is 1 January 0001, so -693594.5 falls on the day before it.
    for (const DateTime value : {-693594.5, -1e9, std::numeric_limits<double>::quiet_NaN(), HUGE_VAL, 1e11})
        EXPECT_THROW(DateFields{value}, InvalidOperationError) << value;
}

// Every day from 1 January 0001 to 31 December 9999 by stepping, against <chrono>'s civil calendar;
// the time of day stays as it was.
TEST(DateFields, NextDayWalksEveryDayOfTheYears1To9999) {
    using namespace std::chrono;
    // Each time field is nonzero, so a step that cleared or disturbed one would show in the final
    // check.
    DateFields fields(ComposeDateTime(1, 1, 1, 21, 43, 5, 321));
    int failures = 0;
    const sys_days last = sys_days{year{9999} / December / 31};
    for (sys_days day = sys_days{year{1} / January / 1}; day <= last; day += days{1}) {
        const year_month_day ymd{day};
        const DateTimeParts& p = fields.parts();
        if (p.year != static_cast<int>(ymd.year()) || p.month != static_cast<int>(unsigned{ymd.month()}) ||
            p.day != static_cast<int>(unsigned{ymd.day()}) ||
            fields.weekday().sundayZero() != static_cast<int>(weekday{day}.c_encoding())) {
            ADD_FAILURE() << "stepped to " << p.year << '-' << p.month << '-' << p.day << " (weekday "
                          << fields.weekday().sundayZero() << ") on " << static_cast<int>(ymd.year()) << '-'
                          << unsigned{ymd.month()} << '-' << unsigned{ymd.day()};
            // The walk covers over 3.6 million days; stopping at five failures keeps a broken step
            // from flooding the log.
            if (++failures == 5) break;
        }
        fields.NextDay();
    }
    const DateTimeParts& p = fields.parts();
    EXPECT_EQ(p.year, 10000);  // one step past the last day
    // Packs the time into one number: 21 * 10,000,000 + 43 * 100,000 + 5 * 1,000 + 321 =
    // 214,305,321.
    EXPECT_EQ(p.hour * 10'000'000 + p.minute * 100'000 + p.second * 1'000 + p.millisecond, 214'305'321);
}
