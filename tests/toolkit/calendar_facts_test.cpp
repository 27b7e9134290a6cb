/*
 * Checks the calendar helpers of quillory in two ways: small tables of hand-picked dates, whose
 * reason prints when a row fails, and sweeps over years or random spans against an independent
 * calculation. Those references are the Meeus and Gauss Easter formulas, std::chrono weekday
 * arithmetic, and adding an age's parts back to its start. Dates are doubles counting days from 30
 * December 1899 with the time of day as the fraction, so many tables include a moment before that
 * day, where the number is negative. Random tests use fixed seeds, and no test depends on another
 * having run.
 */
#include "toolkit/calendar_facts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "datetime/utf8.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

using tests::ConversionMessage;

// Turns a value into text so that a failed comparison shows two readable dates instead of two
// doubles. Anything finer than a second is left out, so tests comparing through it cannot see a
// difference in milliseconds.
std::string dateText(DateTime value) {
    const DateTimeParts p = SplitDateTime(value);
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                  p.second);
    return buffer;
}

DateTime at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return ComposeDateTime(year, month, day, hour, minute, second, 0);
}

// Easter by the Meeus/Jones/Butcher algorithm, as (month, day).
std::pair<int, int> meeusEaster(int y) {
    // For 2000: a=5, b=20, c=0, d=5, e=0, f=1, g=6, so h=119%30=29, l=3 and m=0. The sum 29+3+114
    // is 146, and 146/31=4 with remainder 22 gives 23 April, as the table of known years has it.
    // The divisions must stay integer ones.
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4;
    const int f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30;
    const int i = c / 4, k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    return {(h + l - 7 * m + 114) / 31, (h + l - 7 * m + 114) % 31 + 1};
}

constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

// Truncates towards zero because the fraction of a negative value is a time of day counted away
// from zero. 29 December 1899 at 18:00 is -1.75, which must give day -1; rounding down would give
// -2, the day before.
std::chrono::sys_days civil(DateTime date) {
    return kDayZero + std::chrono::days{static_cast<long>(std::trunc(date))};
}

}  // namespace

TEST(EasterSunday, KnownYears) {
    const struct {
        int year, month, day;
        const char* why;
    } cases[] = {
        {2000, 4, 23, ""},          {2013, 3, 31, ""},          {2014, 4, 20, ""},
        {2019, 4, 21, ""},          {2038, 4, 25, "latest"},    {1818, 3, 22, "earliest"},
        {2285, 3, 22, "earliest"},  {1629, 4, 15, ""},          {1583, 4, 10, "first Gregorian Easter"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateText(EasterSunday(c.year)), dateText(at(c.year, c.month, c.day))) << c.year;
    // Year 0 and year 10000 sit just outside the supported 1 to 9999, and both must be refused
    // with the date encoder's message.
    for (int year : {0, -1, -100, 10000})
        EXPECT_EQ(ConversionMessage([&] { EasterSunday(year); }), "Invalid argument to date encode") << year;
}

// Starts at 1583 because the reference formula holds for the Gregorian calendar only. The
// assertion stops at the first differing year, so a broken formula reports one year rather than
// thousands.
TEST(EasterSunday, AgreesWithMeeusJonesButcherFrom1583To9999) {
    for (int year = 1583; year <= 9999; ++year) {
        const auto [month, day] = meeusEaster(year);
        ASSERT_EQ(EasterSunday(year), ComposeDate(year, month, day)) << year;
    }
}

// Also covers the years before 1583, which the comparison with the reference formula leaves out.
// There only the properties are checked: weekday number 1, which is Sunday, and the two bounds
// inclusive.
TEST(EasterSunday, IsASundayFrom22MarchTo25AprilInEveryYear) {
    for (int year = 1; year <= 9999; ++year) {
        const DateTime easter = EasterSunday(year);
        ASSERT_EQ(WeekdaySundayFirst(easter), 1) << year;
        ASSERT_GE(easter, ComposeDate(year, 3, 22)) << year;
        ASSERT_LE(easter, ComposeDate(year, 4, 25)) << year;
    }
}

// The expected dates are Gregorian, although the feast is computed in the Julian calendar. The
// distance between the calendars varies with the century, so the rows span several of them.
TEST(OrthodoxEaster, KnownYears) {
    const struct {
        int year, month, day;
        const char* why;
    } cases[] = {
        {2027, 5, 2, "five weeks after the western one"}, {2025, 4, 20, "the same Sunday as the western one"},
        {2024, 5, 5, ""}, {2026, 4, 12, ""}, {2100, 5, 2, "the Julian calendar 14 days behind from March 2100"},
        {1900, 4, 22, "13 days behind"}, {1, 3, 25, "Julian 27 March: two days ahead of the Gregorian date"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateText(OrthodoxEaster(c.year)), dateText(at(c.year, c.month, c.day))) << c.why;
    for (const int year : {0, 10000, -1})
        EXPECT_EQ(ConversionMessage([&] { OrthodoxEaster(year); }), "Invalid argument to date encode") << year;
}

// Against Gauss's form of the Julian computus and the Julian day number of the Julian date.
TEST(OrthodoxEaster, AgreesWithGaussInEveryYear) {
    for (int year = 1; year <= 9999; ++year) {
        // For 2024: a=10, b=0, c=1, d=205%30=25, e=160%7=6, so the day is 22+25+6=53 March, that
        // is 22 April in the Julian calendar. Thirteen days later is 5 May, the Gregorian date in
        // the table above.
        const int a = year % 19, b = year % 4, c = year % 7;
        const int d = (19 * a + 15) % 30, e = (2 * b + 4 * c + 6 * d + 6) % 7;
        const int march = 22 + d + e;  // a day of March, or past it into April
        const int month = march > 31 ? 4 : 3, day = march > 31 ? march - 31 : march;
        // Each division must truncate, after its multiplication. Month is 3 or 4 here, so (month -
        // 9) / 7 is 0. For 22 April 2024 the terms are 742808 - 12293 + 122 + 22 + 1729777 =
        // 2460436, and less 2415019 that is day 45417, 5 May 2024.
        const long jdn = 367L * year - 7L * (year + 5001 + (month - 9) / 7) / 4 + 275L * month / 9 + day + 1729777;
        const DateTime easter = OrthodoxEaster(year);
        ASSERT_EQ(easter, static_cast<double>(jdn - 2415019)) << year;  // day 0 is Julian day 2415019
        ASSERT_EQ(WeekdaySundayFirst(easter), 1) << year;
    }
}

// An occasion already past is moved to its next yearly date, while one still ahead is counted as
// it stands, even over a year away: 1 June 2013 to 1 January 2015 is 214 + 365 = 579. Days are
// compared whole: the row across day 0 has -1.75 and 0.25, which differ by 2 as numbers but by 1
// as days.
TEST(DaysUntilNext, CountsToTheNextRecurrence) {
    const struct {
        DateTime from, occasion;
        double days;
        const char* why;
    } cases[] = {
        {at(2013, 12, 23), at(2013, 12, 25), 2, "later this year"},
        {at(2013, 12, 23), at(2013, 1, 1), 9, "past: next year's 1 January"},
        {at(2013, 12, 25), at(2013, 12, 25), 0, "today"},
        {at(2013, 12, 26), at(2013, 12, 25), 364, "just past"},
        {at(2012, 3, 1), at(2012, 2, 29), 364, "29 February recurs on 28 February"},
        {at(2015, 3, 1), at(2012, 2, 29), 364, "and stays on the 28th in the next leap year"},
        {at(2013, 12, 23, 23, 0), at(2013, 12, 25, 1, 0), 2, "times of day are dropped"},
        {at(2013, 12, 25, 23, 0), at(2013, 12, 25, 1, 0), 0, "the same day, earlier hour"},
        {at(1899, 12, 29, 18, 0), at(1899, 12, 30, 6, 0), 1, "across day 0"},
        {at(2013, 6, 1), at(2015, 1, 1), 579, "an occasion in a later year is not moved"},
        {at(9999, 12, 31), at(9999, 1, 1), 1, "the recurrence after 9999 still counts"},
        {at(9999, 12, 31), at(9999, 12, 31), 0, "the last day"},
    };
    for (const auto& c : cases) EXPECT_EQ(DaysUntilNext(c.from, c.occasion), c.days) << c.why;
}

// The expected values are at midnight and the text compared includes the time, so these rows also
// prove that the time of day of the input does not carry over into the result.
TEST(FirstMonday, OfTheMonthOfTheValue) {
    const struct {
        DateTime value, expected;
        const char* why;
    } cases[] = {
        {at(2013, 12, 23), at(2013, 12, 2), "December 2013"},
        {at(2013, 7, 31, 12), at(2013, 7, 1), "July 2013 starts on a Monday"},
        {at(2013, 9, 1), at(2013, 9, 2), "September 2013 starts on a Sunday"},
        {at(1899, 12, 29, 18), at(1899, 12, 4), "December 1899, a negative value"},
        {at(1, 1, 1), at(1, 1, 1), "1 January 0001 is a Monday"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateText(FirstMonday(c.value)), dateText(c.expected)) << c.why;
}

// Both ends count, so a single Wednesday gives 1. The last row pins what reversed arguments
// return: the range from 16 to 25 December holds 8 weekdays, so -6 is not that count negated and
// must not be read as one.
TEST(WeekdaysBetween, KnownRanges) {
    const struct {
        DateTime start, end;
        int expected;
        const char* why;
    } cases[] = {
        {at(2013, 12, 16), at(2013, 12, 18), 3, "Monday to Wednesday"},
        {at(2013, 12, 20), at(2013, 12, 23), 2, "Friday to Monday"},
        {at(2013, 12, 1), at(2013, 12, 31), 22, "December 2013"},
        {at(2013, 12, 21), at(2013, 12, 22), 0, "a weekend"},
        {at(2013, 12, 18), at(2013, 12, 18), 1, "one Wednesday"},
        {at(2013, 12, 21), at(2013, 12, 21), 0, "one Saturday"},
        {at(2013, 12, 18, 23), at(2013, 12, 19, 1), 2, "times of day do not count"},
        {at(1899, 12, 25, 18), at(1900, 1, 1, 6), 6, "across day 0 with times of day"},
        {at(2013, 12, 25), at(2013, 12, 16), -6, "the order the callers never use gives no count"},
    };
    for (const auto& c : cases) EXPECT_EQ(WeekdaysBetween(c.start, c.end), c.expected) << c.why;
}

TEST(WeekdaysBetween, AgreesWithCountingDayByDay) {
    using namespace std::chrono;
    std::mt19937 random(1629);
    // The bounds are the serial numbers of 1 January 0001 and 31 December 9999, the ends of the
    // supported range.
    std::uniform_int_distribution<int> dayOf(-693593, 2958465);
    // A length of 0 gives single-day ranges, and the upper limit keeps the day-by-day count below
    // cheap. The end is then cut to the last supported day.
    std::uniform_int_distribution<int> lengthOf(0, 800);
    std::uniform_real_distribution<double> timeOf(0, 0.999);
    for (int n = 0; n < 3000; ++n) {
        const int s = dayOf(random);
        const int e = std::min(s + lengthOf(random), 2958465);
        int expected = 0;
        for (sys_days d = civil(s); d <= civil(e); d += days{1})
            if (weekday{d} != Saturday && weekday{d} != Sunday) ++expected;
        const double ts = timeOf(random), te = timeOf(random);
        // The time of day moves a value away from zero: added from day 0 on, subtracted before it.
        // Adding it to a negative day would land on the following date, and the expected count,
        // made from the whole days, would no longer match.
        const DateTime start = s >= 0 ? s + ts : s - ts;
        const DateTime end = e >= 0 ? e + te : e - te;
        ASSERT_EQ(WeekdaysBetween(start, end), expected) << dateText(start) << " to " << dateText(end);
    }
    // The range has 3652059 days, which is 521722 weeks and 5 days. It starts on a Monday, so the
    // 5 left over are weekdays: 521722 * 5 + 5 = 2608615.
    EXPECT_EQ(WeekdaysBetween(ComposeDate(1, 1, 1), ComposeDate(9999, 12, 31)), 2608615) << "the whole range";
}

TEST(WeekendsInMonth, KnownMonths) {
    const struct {
        DateTime value;
        int expected;
        const char* why;
    } cases[] = {
        {at(2013, 12, 15), 4, "1 December a Sunday: that Sunday does not count"},
        {at(2013, 6, 15), 5, "1 June a Saturday, 30 June a Sunday"},
        {at(2015, 2, 10), 3, "February 2015"},
        {at(2013, 3, 1), 5, "March 2013"},
        {at(2013, 8, 1), 4, "31 August a Saturday: its weekend ends in September"},
    };
    for (const auto& c : cases) EXPECT_EQ(WeekendsInMonth(c.value), c.expected) << c.why;
}

// A weekend lies inside the month when its Saturday is a day of the month other than the last.
TEST(WeekendsInMonth, AgreesWithCountingSaturdaysForEveryMonthOfFourCenturies) {
    using namespace std::chrono;
    // Four hundred Gregorian years are a whole number of weeks (146097 days), so this span
    // contains every combination of month length and starting weekday.
    for (int y = 1800; y < 2200; ++y) {
        for (unsigned m = 1; m <= 12; ++m) {
            const year_month ym{year{y}, month{m}};
            const sys_days first{ym / 1};
            const sys_days last{ym / std::chrono::last};
            int expected = 0;
            // The strict comparison leaves out the last day: a Saturday there has its Sunday in
            // the next month. February 2015 has Saturdays on 7, 14, 21 and 28, and the 28th drops
            // out, giving 3.
            for (sys_days d = first; d < last; d += days{1})
                if (weekday{d} == Saturday) ++expected;
            // Any moment inside the month will do, so the sign of the fraction does not matter.
            // Before day 0 the added 0.75 moves to the next date: 15 December 1899 is -15, and
            // -14.25 falls on the 16th, still the same month.
            const DateTime mid = (sys_days{ym / 15} - kDayZero).count() + 0.75;
            ASSERT_EQ(WeekendsInMonth(mid), expected) << y << '-' << m;
        }
    }
}

TEST(Quarters, NumbersAndBounds) {
    const struct {
        int month, quarter;
    } months[] = {{1, 1}, {3, 1}, {4, 2}, {6, 2}, {7, 3}, {9, 3}, {10, 4}, {12, 4}};
    // Takes the first and last month of each quarter, where an error of one in the month
    // arithmetic would show.
    for (const auto& m : months) EXPECT_EQ(QuarterOf(at(2013, m.month, 15, 12)), m.quarter) << m.month;

    const struct {
        std::uint8_t quarter;
        DateTime first, last;
    } quarters[] = {
        {1, at(2013, 1, 1), at(2013, 3, 31)},
        {2, at(2013, 4, 1), at(2013, 6, 30)},
        {3, at(2013, 7, 1), at(2013, 9, 30)},
        {4, at(2013, 10, 1), at(2013, 12, 31)},
    };
    for (const auto& q : quarters) {
        // The cast is for the failure message: a std::uint8_t streamed as it is would print as a
        // character.
        EXPECT_EQ(QuarterFirstDay(q.quarter, 2013), q.first) << int(q.quarter);
        EXPECT_EQ(QuarterLastDay(q.quarter, 2013), q.last) << int(q.quarter);
    }
    for (std::uint8_t q : {0, 5, 255}) {
        EXPECT_EQ(ConversionMessage([&] { QuarterFirstDay(q, 2013); }), "Invalid argument to date encode") << int(q);
        EXPECT_EQ(ConversionMessage([&] { QuarterLastDay(q, 2013); }), "Invalid argument to date encode") << int(q);
    }
    EXPECT_EQ(ConversionMessage([] { QuarterFirstDay(1, 0); }), "Invalid argument to date encode");
}

// The leap-year rows follow the day of the year with one added from 29 February on. 19 March 2012
// is day 79 and reads as 80, the number of 21 March 2013, hence Aries; 22 December 2012 is day 357
// and reads as 358, like 24 December 2013, hence Capricorn.
TEST(ZodiacSignOf, SignsOfCommonAndLeapYears) {
    const struct {
        DateTime value;
        const char16_t* sign;
        const char* why;
    } cases[] = {
        {at(2013, 1, 1), u"Capricorn", "early January belongs to the year before"},
        {at(2013, 1, 20), u"Capricorn", ""},
        {at(2013, 1, 21), u"Aquarius", ""},
        {at(2013, 2, 19), u"Aquarius", ""},
        {at(2013, 2, 20), u"Pisces", ""},
        {at(2013, 3, 20), u"Pisces", ""},
        {at(2013, 3, 21), u"Aries", ""},
        {at(2013, 5, 11), u"Taurus", "Taurus ends on 11 May"},
        {at(2013, 5, 12), u"Gemini", ""},
        {at(2013, 12, 23), u"Sagittarius", ""},
        {at(2013, 12, 24, 18), u"Capricorn", ""},
        {at(2012, 1, 19), u"Capricorn", ""},
        {at(2012, 1, 20), u"Capricorn", "20 January of a leap year too"},
        {at(2012, 1, 21), u"Aquarius", ""},
        {at(2012, 2, 29), u"Pisces", "the leap day"},
        {at(2012, 3, 19), u"Aries", "from 29 February on a leap year counts one day further"},
        {at(2012, 12, 22), u"Capricorn", "from 29 February on a leap year counts one day further"},
        {at(2012, 12, 31), u"Capricorn", "the last day of a leap year"},
        {at(1899, 12, 29, 18), u"Capricorn", "a negative value"},
    };
    for (const auto& c : cases) EXPECT_EQ(ToUtf8(ZodiacSignOf(c.value)), ToUtf8(c.sign)) << dateText(c.value) << ' ' << c.why;
}

TEST(ZodiacSignOf, EveryDayHasASign) {
    // Two leap and two common years; 1900 is a common one despite being divisible by 4. Looping to
    // the year's own length includes day 366, which a table of signs ending at 365 would miss.
    for (int year : {2012, 2013, 2000, 1900}) {
        const DateTime first = ComposeDate(year, 1, 1);
        for (int k = 0; k < YearLength(year); ++k) ASSERT_FALSE(ZodiacSignOf(first + k).empty()) << dateText(first + k);
    }
}

// Larger units are taken first, but none may pass the end. From 18 November 1231 11:43 to 18
// November 1232 05:58 a full year is too long, so 11 months reach 18 October 11:43, 30 days reach
// 17 November 11:43, and 18 hours 15 minutes remain. From 1 February to 1 March 2013 the expected
// answer is 28 days and no month, so a calendar month exactly filled does not guarantee a month in
// the result.
TEST(AgeParts, KnownSpans) {
    const struct {
        DateTime start, end;
        int years, months, days, hours, minutes, seconds;
        const char* why;
    } cases[] = {
        {at(1990, 5, 15), at(2013, 12, 23, 12, 30, 45), 23, 7, 8, 12, 30, 45, "a long span"},
        {at(2013, 1, 1), at(2014, 1, 1), 1, 0, 0, 0, 0, 0, "the anniversary adds the year 365 days lack"},
        {at(1980, 6, 15), at(2013, 6, 15), 33, 0, 0, 0, 0, 0, "an anniversary"},
        {at(2013, 5, 5, 8, 0, 0), at(2013, 5, 5, 17, 45, 30), 0, 0, 0, 9, 45, 30, "within a day"},
        {at(2013, 1, 31), at(2013, 3, 3), 0, 1, 3, 0, 0, 0, "from the end of a month"},
        {at(2013, 2, 1), at(2013, 3, 1), 0, 0, 28, 0, 0, 0, "28 days are no whole month"},
        {at(2012, 1, 1), at(2013, 1, 1), 1, 0, 0, 0, 0, 0, "a leap year's anniversary is one year, not two"},
        {at(2013, 1, 1, 12), at(2013, 2, 1), 0, 0, 30, 12, 0, 0, "one month would pass the end"},
        {at(1231, 11, 18, 11, 43), at(1232, 11, 18, 5, 58), 0, 11, 30, 18, 15, 0,
         "the anniversary year would pass the end"},
        {at(1850, 1, 1, 18), at(1850, 1, 3, 6), 0, 0, 1, 12, 0, 0, "before day 0"},
        {at(1899, 12, 29, 18), at(1899, 12, 30, 6), 0, 0, 0, 12, 0, 0, "across day 0"},
        {at(9995, 3, 1), at(9999, 3, 1), 4, 0, 0, 0, 0, 0, "near the last year"},
        {at(2013, 7, 4, 10, 20, 30), at(2013, 7, 4, 10, 20, 30), 0, 0, 0, 0, 0, 0, "no time at all"},
    };
    for (const auto& c : cases) {
        const AgeBreakdown p = AgeParts(c.start, c.end);
        EXPECT_EQ(p.years, c.years) << c.why;
        EXPECT_EQ(p.months, c.months) << c.why;
        EXPECT_EQ(p.days, c.days) << c.why;
        EXPECT_EQ(p.hours, c.hours) << c.why;
        EXPECT_EQ(p.minutes, c.minutes) << c.why;
        EXPECT_EQ(p.seconds, c.seconds) << c.why;
    }
}

// Added back to the start the way the steps add them, the parts reach the end to the second.
TEST(AgeParts, PartsAddedBackReachTheEnd) {
    std::mt19937_64 random(20131223);
    // Moments are drawn as whole milliseconds, so that spans, limits and the final remainder are
    // exact integer arithmetic rather than differences of doubles.
    const std::int64_t firstMs = MillisecondCount(ComposeDate(1, 1, 1));
    const std::int64_t lastMs = MillisecondCount(ComposeDateTime(9999, 12, 31, 23, 59, 59, 999));
    std::uniform_int_distribution<std::int64_t> momentOf(firstMs, lastMs);
    std::uniform_int_distribution<int> scaleOf(0, 4);
    std::uniform_int_distribution<std::int64_t> jitterOf(-86'400'000, 86'400'000);
    // Upper limits of 1, 40, 800, 40000 and 4000000 days. One uniform draw over the whole range
    // would hardly ever produce a span of hours or weeks. The LL suffixes matter: 40 * 86'400'000
    // already exceeds a 32-bit int.
    const std::int64_t scales[] = {86'400'000, 40LL * 86'400'000, 800LL * 86'400'000, 40'000LL * 86'400'000,
                                   4'000'000LL * 86'400'000};
    for (int n = 0; n < 20000; ++n) {
        const std::int64_t a = momentOf(random);
        std::int64_t b;
        if (n % 4 == 0) {
            // Near an anniversary, where the year and month steps may overshoot.
            const int years = static_cast<int>(random() % 40);
            const DateTime shifted = FromMillisecondCount(a);
            // Leaves room below the last year for the extra month and the day of jitter added
            // next.
            if (YearPart(shifted) + years >= 9999) continue;
            // Lands on an anniversary, or one month after it, then moves by up to a day either
            // way, so the end falls both just before and just after the point where a year or
            // month becomes complete.
            b = MillisecondCount(AddMonths(shifted, 12 * years + static_cast<int>(random() % 2))) + jitterOf(random);
        } else {
            std::uniform_int_distribution<std::int64_t> spanOf(0, scales[scaleOf(random)]);
            b = a + spanOf(random);
        }
        // Drops pairs in the wrong order, as negative jitter on a zero-year shift can give, and
        // ends past the supported range. Dropped pairs are not redrawn, so fewer than 20000 are
        // compared.
        if (b < a || b > lastMs) continue;
        const DateTime start = FromMillisecondCount(a);
        const DateTime end = FromMillisecondCount(b);
        const AgeBreakdown p = AgeParts(start, end);
        ASSERT_LE(p.hours, 23) << dateText(start) << " to " << dateText(end);
        ASSERT_LE(p.minutes, 59) << dateText(start) << " to " << dateText(end);
        ASSERT_LE(p.seconds, 59) << dateText(start) << " to " << dateText(end);
        // The order matters because a month step is cut to the length of the month it reaches. 30
        // January 2013 plus one month is 28 February, and three days more is 3 March; adding the
        // days first would give 2 March.
        DateTime cursor = AddMonths(start, 12 * p.years);
        cursor = AddMonths(cursor, p.months);
        cursor = AddHours(cursor, 24LL * p.days);
        cursor = AddMinutes(cursor, 60LL * p.hours);
        cursor = AddSeconds(cursor, 60LL * p.minutes);
        cursor = AddSeconds(cursor, p.seconds);
        // The breakdown has no milliseconds, so up to 999 may remain. A negative rest would mean
        // that the parts overshoot the end, and 1000 or more that a whole second was lost.
        const std::int64_t rest = b - MillisecondCount(cursor);
        ASSERT_GE(rest, 0) << dateText(start) << " to " << dateText(end);
        ASSERT_LT(rest, 1000) << dateText(start) << " to " << dateText(end);
    }
}

// The year is padded to four digits, so 999 becomes 0999 and the texts sort in date order. The
// time of day is dropped, and 18:00 on 29 December 1899 stays on its own date although the value
// is negative.
TEST(SqlDateText, IsTheSameUnderEveryLocale) {
    EXPECT_EQ(ToUtf8(SqlDateText(at(2013, 7, 5, 13))), "2013-07-05");
    EXPECT_EQ(ToUtf8(SqlDateText(at(999, 1, 1))), "0999-01-01");
    EXPECT_EQ(ToUtf8(SqlDateText(at(1899, 12, 29, 18))), "1899-12-29");
    EXPECT_EQ(ToUtf8(SqlDateText(at(2013, 12, 23))), "2013-12-23");
}
