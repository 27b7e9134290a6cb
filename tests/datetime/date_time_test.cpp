/*
 * Pins down calendar and clock arithmetic on DateTime, a floating-point value whose whole part
 * counts days from 30 December 1899 and whose absolute fraction is the time of day. Because the
 * fraction keeps its positive meaning below zero, moments before day 0 do not lie in numeric order
 * within a day, and many rows sit on either side of that point. Most tests run a table of cases
 * through one function and attach the row's reason to the failure text. Errors are compared by
 * message through MessageOf. The last test walks the calendar day by day and checks the same
 * functions against std::chrono.
 */
#include "datetime/date_time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "datetime/errors.h"
#include "datetime/format_settings.h"
#include "tests/datetime/datetime_test_support.h"

using namespace quillory;

namespace {

// The tests subtract 0.4 or 0.6 of this from a midnight to land on either side of the
// half-millisecond rounding limit. Near day 41640 neighbouring doubles are about 0.0006 ms apart,
// so such offsets survive the subtraction.
constexpr double kMs = 1.0 / 86'400'000;  // one millisecond as a fraction of a day

using tests::MessageOf;

// Joins the seven fields into one string, so a single comparison covers them and a failure shows
// the whole moment. The width in %04d is a minimum: year 1 prints as 0001, while year 10000 keeps
// its five digits.
std::string dateTimeText(const DateTimeParts& p) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d.%03d", p.year, p.month, p.day, p.hour,
                  p.minute, p.second, p.millisecond);
    return buffer;
}

std::string dateText(const DateParts& p) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", p.year, p.month, p.day);
    return buffer;
}

}  // namespace

TEST(ComposeDate, CountsDaysFromDayZero) {
    EXPECT_EQ(ComposeDate(1899, 12, 30), 0);
    EXPECT_EQ(ComposeDate(1899, 12, 31), 1);
    EXPECT_EQ(ComposeDate(1899, 12, 29), -1);
    EXPECT_EQ(ComposeDate(1900, 1, 1), 2);
    EXPECT_EQ(ComposeDate(1970, 1, 1), 25569);
    EXPECT_EQ(ComposeDate(2000, 1, 1), 36526);
    // 1 January 2000 is 36526; adding 31 days of January and 28 of February gives 36585, so the
    // leap day has a number of its own.
    EXPECT_EQ(ComposeDate(2000, 2, 29), 36585);
    // The two ends of the supported years. The other tests use these dates as limits, so a shift
    // here would move their expectations too.
    EXPECT_EQ(ComposeDate(1, 1, 1), -693593);
    EXPECT_EQ(ComposeDate(9999, 12, 31), 2958465);
}

TEST(ComposeDate, RejectsEveryArgumentOutOfRange) {
    const struct {
        int year, month, day;
        const char* why;
    } cases[] = {
        {2013, 2, 29, "29 February of a common year"},
        {1900, 2, 29, "a century year that is not a leap year"},
        {2013, 4, 31, "a 30-day month"},
        {0, 1, 1, "year 0"},
        {10000, 1, 1, "year above 9999"},
        {-1, 1, 1, "negative year"},
        {2013, 13, 1, "month 13"},
        {2013, 0, 1, "month 0"},
        {2013, 1, 0, "day 0"},
        {2013, 1, 32, "day 32"},
    };
    // The message is the same whichever argument is bad, so c.why is what identifies a failing
    // row. If nothing is thrown, MessageOf returns "<no error>" and the comparison fails.
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf<ConversionError>([&] { ComposeDate(c.year, c.month, c.day); }),
                  "Invalid argument to date encode")
            << c.why;
    // Counterpart of the 1900 row: a century year is a leap year when 400 divides it, so a rule
    // that stopped at "not divisible by 100" would fail here.
    EXPECT_EQ(ComposeDate(2000, 2, 29), 36585) << "2000 is a leap year";
}

TEST(ComposeTime, IsTheFractionOfTheDay) {
    EXPECT_EQ(ComposeTime(0, 0, 0, 0), 0.0);
    EXPECT_EQ(ComposeTime(12, 0, 0, 0), 0.5);
    EXPECT_EQ(ComposeTime(6, 0, 0, 0), 0.25);
    // Whole millisecond counts are exact in a double, so the one division is the only rounding
    // step. Exact equality therefore requires the result of dividing the total count once; adding
    // separately rounded fractions for hours, minutes and seconds could differ in the last bit.
    EXPECT_EQ(ComposeTime(23, 59, 59, 999), 86399999.0 / 86400000.0);
    // The total is 36,000,000 + 300,000 + 9,000 + 42 = 36,309,042 ms. Four different non-zero
    // arguments expose any swapped or wrongly weighted field.
    EXPECT_EQ(ComposeTime(10, 5, 9, 42), (10 * 3600000.0 + 5 * 60000.0 + 9000.0 + 42) / 86400000.0);
}

TEST(ComposeTime, RejectsEveryArgumentOutOfRange) {
    // The upper-limit rows use the first value past the range of one field and leave the others at
    // zero, so a single missing check shows up by itself. 24:00:00 is rejected too, rather than
    // read as the next midnight.
    const struct {
        int hour, minute, second, millisecond;
    } cases[] = {{24, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}, {0, 0, 0, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf<ConversionError>([&] { ComposeTime(c.hour, c.minute, c.second, c.millisecond); }),
                  "Invalid argument to time encode")
            << c.hour << ':' << c.minute << ':' << c.second << '.' << c.millisecond;
}

TEST(ComposeDateTime, SubtractsTheTimeBeforeDayZero) {
    EXPECT_EQ(ComposeDateTime(2013, 12, 23, 12, 0, 0, 0), ComposeDate(2013, 12, 23) + 0.5);
    // 29 December 1899 is day -1 and 06:00 is 0.25, so the value is -1 - 0.25 = -1.25. Adding
    // instead would give -0.75, which reads as 18:00 on day 0.
    EXPECT_EQ(ComposeDateTime(1899, 12, 29, 6, 0, 0, 0), -1.25);
    EXPECT_EQ(ComposeDateTime(1899, 12, 29, 18, 0, 0, 0), -1.75);
    EXPECT_EQ(ComposeDateTime(1899, 12, 30, 12, 0, 0, 0), 0.5) << "day 0 counts as not negative";
}

TEST(ComposeDateTime, NamesItsArgumentsWithTheLocaleSeparators) {
    // The numbers appear as passed, without zero padding. The text also differs from the
    // ComposeDate message, so the failure has to be reported in terms of the whole date and time.
    EXPECT_EQ(MessageOf<ConversionError>([] { ComposeDateTime(2013, 2, 30, 10, 5, 0, 0); }),
              "'2013/2/30 10:5:0.0' is not a valid date and time");
    EXPECT_EQ(MessageOf<ConversionError>([] { ComposeDateTime(2013, 1, 1, 24, 0, 0, 0); }),
              "'2013/1/1 24:0:0.0' is not a valid date and time")
        << "a bad time gives the same message";
    // Both the year and the millisecond are out of range; one message still shows all seven
    // arguments, unclamped.
    EXPECT_EQ(MessageOf<ConversionError>([] { ComposeDateTime(0, 1, 1, 0, 0, 0, 1000); }),
              "'0/1/1 0:0:0.1000' is not a valid date and time");

    // The overload with explicit settings must take its separators from them. Date and time share
    // the dot here, and the comma before the 7 shows that the decimal separator is used in front
    // of the milliseconds.
    TFormatSettings german;
    german.DateSeparator = u'.';
    german.TimeSeparator = u'.';
    german.DecimalSeparator = u',';
    EXPECT_EQ(MessageOf<ConversionError>([&] { ComposeDateTime(german, 2013, 2, 30, 10, 5, 0, 7); }),
              "'2013.2.30 10.5.0,7' is not a valid date and time");

    // u'\0' stands for no separator, so 2013, 2 and 30 run together as 2013230. Writing the
    // character itself would embed a null in the message.
    TFormatSettings absent;
    absent.DateSeparator = u'\0';
    EXPECT_EQ(MessageOf<ConversionError>([&] { ComposeDateTime(absent, 2013, 2, 30, 10, 5, 0, 0); }),
              "'2013230 10:5:0.0' is not a valid date and time")
        << "an absent separator writes nothing";
}

TEST(SplitDateTime, RoundsToTheMillisecondOnBothSidesOfDayZero) {
    const DateTime newYear2014 = ComposeDate(2014, 1, 1);
    // The value is rounded to a whole millisecond before it is divided into fields, so a carry can
    // reach the day, month and year. Below zero the carry still moves forward in time: -1 - (1 -
    // 0.4 ms) is the end of day -1 and becomes midnight of day 0. The rows with a divisor of 2048
    // are exact in binary, for instance 86,400,000 / 2048 = 42187.5, so they are true ties and not
    // decimal approximations of one.
    const struct {
        DateTime value;
        const char* expected;
        const char* why;
    } cases[] = {
        {-1.25, "1899-12-29 06:00:00.000", "the absolute fraction is the time of day"},
        {-1.75, "1899-12-29 18:00:00.000", "the absolute fraction is the time of day"},
        {0.5, "1899-12-30 12:00:00.000", "day 0 at noon"},
        {-0.5, "1899-12-30 12:00:00.000", "between -1 and 0 is still day 0"},
        {0.0, "1899-12-30 00:00:00.000", "day 0"},
        {newYear2014 - 0.4 * kMs, "2014-01-01 00:00:00.000", "0.4 ms before midnight is the next day"},
        {newYear2014 - 0.6 * kMs, "2013-12-31 23:59:59.999", "0.6 ms before midnight rounds to .999"},
        {-1 - (1 - 0.4 * kMs), "1899-12-30 00:00:00.000", "0.4 ms before the midnight after day -1"},
        {-1 - (1 - 0.6 * kMs), "1899-12-29 23:59:59.999", "0.6 ms before the midnight after day -1"},
        {-(1 - 0.4 * kMs), "1899-12-31 00:00:00.000", "0.4 ms before the midnight after day 0, negative"},
        {1 - 0.4 * kMs, "1899-12-31 00:00:00.000", "0.4 ms before the midnight after day 0, positive"},
        {-2.0, "1899-12-28 00:00:00.000", "a negative whole number is midnight"},
        {1.0 / 2048, "1899-12-30 00:00:42.188", "42187.5 ms: the half goes to the even 42188"},
        {3.0 / 2048, "1899-12-30 00:02:06.562", "126562.5 ms: the half goes to the even 126562"},
        {-1 - 1.0 / 2048, "1899-12-29 00:00:42.188", "half to even before day 0 as well"},
        {-1 - 3.0 / 2048, "1899-12-29 00:02:06.562", "half to even before day 0 as well"},
        {41640 + 1.0 / 2048, "2014-01-01 00:00:42.188", "half to even with a large day number"},
        {ComposeDate(1, 1, 1), "0001-01-01 00:00:00.000", "the first day"},
        {ComposeDate(1, 1, 1) - 0.5, "0001-01-01 12:00:00.000", "the first day carries a time negatively"},
        {ComposeDate(9999, 12, 31) + 0.75, "9999-12-31 18:00:00.000", "the last day"},
        {ComposeDate(9999, 12, 31) + 1, "10000-01-01 00:00:00.000", "splitting goes past 9999"},
    };
    for (const auto& c : cases) EXPECT_EQ(dateTimeText(SplitDateTime(c.value)), c.expected) << c.why;
}

TEST(SplitDate, AgreesWithTheFieldsOfSplitDateTime) {
    // The field functions take the date and time separately from SplitDateTime, so one value with
    // distinct fields checks that they return the matching part.
    const DateTime value = ComposeDateTime(2013, 12, 23, 12, 30, 45, 678);
    EXPECT_EQ(dateText(SplitDate(value)), "2013-12-23");
    EXPECT_EQ(YearPart(value), 2013);
    EXPECT_EQ(MonthPart(value), 12);
    EXPECT_EQ(DayPart(value), 23);
    EXPECT_EQ(HourPart(value), 12);
    EXPECT_EQ(MinutePart(value), 30);
    EXPECT_EQ(SecondPart(value), 45);
    // A carry out of the time of day must reach the single-field functions as well: 0.4 ms before
    // 2014 has day 1, not 31.
    EXPECT_EQ(DayPart(ComposeDate(2014, 1, 1) - 0.4 * kMs), 1);
    EXPECT_EQ(HourPart(-1.75), 18);
}

// Beyond year 9999 (additions are unbounded) up to the largest value a count is formed of:
// the Gregorian calendar repeats every 400 years, which is 146097 days.
TEST(SplitDate, RepeatsEveryFourHundredYearsUpToTheLargestValue) {
    // 400 * 365 + 97 leap days = 146097. The constant is a double so that k * kCycle is computed
    // in floating point; for k = 68000 the product is about 9.9 billion and would not fit a 32-bit
    // int.
    constexpr double kCycle = 146097;
    for (int k : {1, 25, 1000, 68000}) {
        // A step of 97 days samples one full cycle at changing months and days without visiting
        // all 146097 of them.
        for (DateTime day = ComposeDate(2000, 1, 1); day < ComposeDate(2400, 1, 1); day += 97) {
            const DateTimeParts near = SplitDateTime(day + 0.75);
            // At the largest k neighbouring doubles are 2^-19 of a day apart, roughly 0.16 s. The
            // 0.75 is a sum of powers of two and stays exact there, so the hour must still be 18.
            const DateTimeParts far = SplitDateTime(day + k * kCycle + 0.75);
            // ASSERT leaves the test at the first mismatch; otherwise one wrong rule could print
            // thousands of failures.
            ASSERT_EQ(far.year, near.year + 400 * k) << "day " << day << " + " << k << " cycles";
            ASSERT_EQ(far.month, near.month) << "day " << day << " + " << k << " cycles";
            ASSERT_EQ(far.day, near.day) << "day " << day << " + " << k << " cycles";
            ASSERT_EQ(far.hour, 18);
        }
    }
}

TEST(MillisecondCount, RejectsValuesBeforeTheFirstDay) {
    const DateTime first = ComposeDate(1, 1, 1);
    // The first day reaches down to, but not including, first - 1, because its time of day is
    // subtracted. A NaN compares false with any limit, so it needs a range check written to reject
    // it, as the infinities do at their ends.
    const struct {
        DateTime value;
        const char* why;
    } cases[] = {
        {first - 1, "31 December 0000"},
        {first - 1.5, "31 December 0000 12:00"},
        {-1.0e9, "far before"},
        {std::numeric_limits<double>::quiet_NaN(), "not a number"},
        {std::numeric_limits<double>::infinity(), "infinite"},
        {-std::numeric_limits<double>::infinity(), "minus infinite"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageOf<InvalidOperationError>([&] { MillisecondCount(c.value); }),
                  "Invalid floating point operation")
            << c.why;
        // Splitting has to refuse the same values with the same error, so a caller does not get
        // date fields for a value that has no count.
        EXPECT_EQ(MessageOf<InvalidOperationError>([&] { SplitDate(c.value); }), "Invalid floating point operation")
            << c.why;
    }
    EXPECT_EQ(MillisecondCount(first), 86'400'000) << "1 January 0001 is day number 1";
    // Numerically smaller than first, yet six hours later: the fraction 0.25 adds 21,600,000 ms.
    // The count rises with time where the raw value does not.
    EXPECT_EQ(MillisecondCount(first - 0.25), 86'400'000 + 21'600'000);
}

TEST(MillisecondCount, GrowsByOneDayPerDayAcrossDayZero) {
    for (int d = -3; d <= 3; ++d)
        EXPECT_EQ(MillisecondCount(ComposeDate(1899, 12, 30) + d) - MillisecondCount(ComposeDate(1899, 12, 30)),
                  d * 86'400'000LL)
            << d;
    // The raw values differ by 2.0, but the moments are only half a day apart. Code that needs
    // elapsed time has to go through the count.
    EXPECT_EQ(MillisecondCount(0.25) - MillisecondCount(-1.75), 12 * 3'600'000LL)
        << "29 December 18:00 to 30 December 06:00";
    EXPECT_EQ(FromMillisecondCount(MillisecondCount(-1.75)), -1.75);
    // -0.5 and 0.5 denote the same noon, so they share one count and the way back can return just
    // one of them. A round trip preserves the moment, not necessarily the bits.
    EXPECT_EQ(FromMillisecondCount(MillisecondCount(-0.5)), 0.5) << "day 0 comes back as a positive value";
}

TEST(CalendarFacts, LeapYearsAndLengths) {
    const struct {
        int year;
        bool leap;
    } years[] = {{2012, true}, {2013, false}, {1900, false}, {2000, true}, {1600, true}, {4, true}, {1, false}};
    // Three functions depend on the leap rule and must agree for the same year. 1900 against 1600
    // and 2000 separates the 100-year exception from the 400-year one.
    for (const auto& y : years) {
        EXPECT_EQ(IsLeapYear(y.year), y.leap) << y.year;
        EXPECT_EQ(YearLength(y.year), y.leap ? 366 : 365) << y.year;
        EXPECT_EQ(MonthLength(y.year, 2), y.leap ? 29 : 28) << y.year;
    }
    const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m) EXPECT_EQ(MonthLength(2013, m), lengths[m - 1]) << m;
    EXPECT_EQ(MonthLength(ComposeDate(2012, 2, 10) + 0.5), 29);
    // The month comes from the rounded day: the value is still numerically in April, which has 30
    // days, but it splits into 1 May.
    EXPECT_EQ(MonthLength(ComposeDate(2013, 5, 1) - 0.4 * kMs), 31) << "splits into 1 May";
}

TEST(Weekdays, CountFromTheSplitDay) {
    // Both numberings run from 1 to 7. Sunday is 1 in the first and 7 in the second; for the other
    // days the second is one less. Negative rows matter because the C++ remainder of a negative
    // day number is not positive and must be brought back into the range.
    const struct {
        DateTime value;
        int sundayFirst, mondayFirst;
        const char* why;
    } cases[] = {
        {0, 7, 6, "30 December 1899 was a Saturday"},
        {-0.5, 7, 6, "still day 0"},
        {-1.75, 6, 5, "29 December 1899 was a Friday"},
        {25569, 5, 4, "1 January 1970 was a Thursday"},
        {ComposeDate(1, 1, 1), 2, 1, "1 January 0001 was a Monday"},
        {ComposeDate(2013, 12, 23), 2, 1, "a Monday"},
        {ComposeDate(2013, 12, 22), 1, 7, "a Sunday"},
        {ComposeDate(2013, 12, 22) - 0.4 * kMs, 1, 7, "just before midnight splits into the Sunday"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WeekdaySundayFirst(c.value), c.sundayFirst) << c.why;
        EXPECT_EQ(WeekdayMondayFirst(c.value), c.mondayFirst) << c.why;
    }
}

TEST(OrdinalDay, CountsTheDayOfTheYear) {
    // 1 March 2012 is 31 + 29 + 1 = 61. For -1.75 the day is 29 December of a common year, 365 - 2
    // = 363; the time of day must not push it to a neighbour.
    const struct {
        DateTime value;
        int expected;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 1, 1), 1, "first day"},
        {ComposeDate(2013, 12, 31), 365, "last day of a common year"},
        {ComposeDate(2012, 12, 31) + 0.99, 366, "last day of a leap year"},
        {ComposeDate(2012, 3, 1), 61, "after 29 February"},
        {-1.75, 363, "29 December 1899 with a time of day"},
        {ComposeDate(2014, 1, 1) - 0.4 * kMs, 1, "just before midnight belongs to 1 January"},
    };
    for (const auto& c : cases) EXPECT_EQ(OrdinalDay(c.value), c.expected) << c.why;
}

TEST(IsoWeeksInYear, Has53WeeksWhenTheYearTouchesAFifthThursday) {
    // A year has 53 weeks if 1 January is a Thursday, or if it is a leap year that starts on a
    // Wednesday. 2020 and 2014 both start on a Wednesday and differ in the leap day alone.
    const struct {
        int year, weeks;
        const char* why;
    } cases[] = {
        {2009, 53, "1 January a Thursday"},       {2015, 53, "1 January a Thursday"},
        {2020, 53, "leap year from a Wednesday"}, {2013, 52, "1 January a Tuesday"},
        {2019, 52, "1 January a Tuesday"},        {2014, 52, "common year from a Wednesday"},
        {1, 52, "1 January 0001 a Monday"},       {9999, 52, "1 January 9999 a Friday"},
    };
    for (const auto& c : cases) EXPECT_EQ(IsoWeeksInYear(c.year), c.weeks) << c.year << ": " << c.why;
    for (int year : {0, 10000})
        EXPECT_EQ(MessageOf<ConversionError>([&] { IsoWeeksInYear(year); }), "Invalid argument to date encode")
            << year;
}

TEST(IsoWeekDate, IsTheWeekDateOfTheSplitDay) {
    // An ISO week belongs to the year that holds its Thursday. Sunday 1 January 2012 has its
    // Thursday on 29 December 2011, hence week 52 of 2011; Monday 29 December 2008 has it on 1
    // January 2009, hence week 1 of 2009. The year in the result can therefore differ from the
    // calendar year in both directions.
    const struct {
        DateTime value;
        int year, week, weekday;
        const char* why;
    } cases[] = {
        {ComposeDate(2012, 1, 1), 2011, 52, 7, "1 January in the last week of the year before"},
        {ComposeDate(2008, 12, 29), 2009, 1, 1, "29 December in week 1 of the next year"},
        {ComposeDate(2010, 1, 3), 2009, 53, 7, "a 53rd week"},
        {ComposeDate(2012, 12, 31), 2013, 1, 1, "31 December of a leap year in week 1"},
        {ComposeDate(2013, 12, 23), 2013, 52, 1, "an ordinary Monday"},
        {ComposeDate(2015, 12, 31), 2015, 53, 4, "31 December in week 53"},
        {ComposeDateTime(1872, 12, 2, 22, 8, 0, 0), 1872, 49, 1,
         "Monday 2 December 1872 22:08: a negative value with a time of day"},
        {ComposeDateTime(1872, 12, 1, 22, 8, 0, 0), 1872, 48, 7, "the Sunday before it"},
        {ComposeDate(2001, 1, 1) - 0.4 * kMs, 2001, 1, 1, "half a millisecond before 2001 splits into 1 January"},
        {ComposeDate(2001, 1, 1) - 0.6 * kMs, 2000, 52, 7, "a millisecond before 2001 is still 31 December"},
        {-1 - (1 - 0.4 * kMs), 1899, 52, 6, "just before the midnight that starts day 0"},
        {ComposeDate(1, 1, 1), 1, 1, 1, "1 January 0001 is a Monday"},
        {ComposeDate(9999, 12, 31), 9999, 52, 5, "the last day"},
    };
    for (const auto& c : cases) {
        const IsoWeekDateParts p = IsoWeekDate(c.value);
        EXPECT_EQ(p.year, c.year) << c.why;
        EXPECT_EQ(p.week, c.week) << c.why;
        EXPECT_EQ(p.weekday, c.weekday) << c.why;
        // IsoWeek gives the week without its year, so it must match IsoWeekDate even where that
        // year is not the calendar year.
        EXPECT_EQ(IsoWeek(c.value), c.week) << c.why;
    }
}

TEST(JulianDay, IsTheAstronomicalJulianDateOfTheMoment) {
    // Julian dates start at noon, which is why midnight of day 0 is 2415018.5. For -1.25 the sum
    // is -1 + 0.25 + 2415018.5 = 2415017.75; adding the raw value would give 2415017.25.
    const struct {
        DateTime value;
        double expected;
        const char* why;
    } cases[] = {
        {ComposeDateTime(2000, 1, 1, 12, 0, 0, 0), 2451545.0, "J2000"},
        {ComposeDate(1970, 1, 1), 2440587.5, "the Unix epoch"},
        {0, 2415018.5, "day 0"},
        {-1.25, 2415017.75, "before day 0 the absolute fraction is added"},
        {-0.5, 2415019.0, "day 0 at noon from the negative side"},
        {ComposeDate(1, 1, 1), 1721425.5, "1 January 0001"},
    };
    for (const auto& c : cases) EXPECT_EQ(JulianDay(c.value), c.expected) << c.why;
    // Just before midnight the date must not come from the rounded (next) day while the
    // fraction is added back whole.
    const DateTime late = ComposeDate(2014, 1, 1) - 0.4 * kMs;
    // The tolerance is under a tenth of a second, wide enough for the rounding of a double of this
    // size and far below the whole day that a mismatched date and fraction would add.
    EXPECT_NEAR(JulianDay(late), late + 2415018.5, 1e-6);
    const DateTime lateNegative = -1 - (1 - 0.4 * kMs);
    // Day -1 plus a fraction of almost 1 comes to nearly 0. Taking the rounded day 0 with the same
    // fraction would give about 2415019.5.
    EXPECT_NEAR(JulianDay(lateNegative), 2415018.5, 1e-6);
}

TEST(AddMonths, KeepsTheTimeAndClampsTheDay) {
    // The day is cut to the length of the target month and the time is put back with the sign of
    // the new date. The last row shows why the date is not taken from the rounded day: 1 February
    // would move to 1 March, and the kept fraction would then make it almost 2 March.
    const struct {
        DateTime value;
        int months;
        DateTime expected;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 1, 31), 1, ComposeDate(2013, 2, 28), "clamped to a common February"},
        {ComposeDate(2012, 1, 31), 1, ComposeDate(2012, 2, 29), "clamped to a leap February"},
        {ComposeDate(2013, 3, 31), -1, ComposeDate(2013, 2, 28), "backward and clamped"},
        {ComposeDate(2013, 12, 15), 1, ComposeDate(2014, 1, 15), "into the next year"},
        {ComposeDate(2013, 1, 15), -1, ComposeDate(2012, 12, 15), "into the previous year"},
        {ComposeDate(2013, 5, 10), -13, ComposeDate(2012, 4, 10), "more than a year back"},
        {ComposeDate(2013, 5, 10), 24, ComposeDate(2015, 5, 10), "whole years"},
        {ComposeDate(2013, 5, 10), 0, ComposeDate(2013, 5, 10), "nothing"},
        {ComposeDateTime(2013, 1, 31, 10, 30, 0, 0), 1, ComposeDateTime(2013, 2, 28, 10, 30, 0, 0), "time kept"},
        {-31.25, 1, -1.25, "29 November 1899 06:00 to 29 December"},
        {-30.25, 1, 0.25, "30 November 1899 06:00 to day 0: the sign follows the new date"},
        {0.25, -1, -30.25, "and back"},
        {ComposeDate(2013, 2, 1) - 0.4 * kMs, 1, ComposeDate(2013, 3, 1) - 0.4 * kMs,
         "31 January just before midnight stays 28 February just before midnight"},
    };
    // The fraction is separated from one day number and joined to another, which may round
    // differently, so the comparison allows a few units in the last place.
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(AddMonths(c.value, c.months), c.expected) << c.why;
}

TEST(AddMonths, FailsOutsideTheYearsOneTo9999) {
    EXPECT_EQ(MessageOf<ConversionError>([] { AddMonths(ComposeDate(9999, 12, 1), 1); }),
              "Invalid argument to date encode");
    EXPECT_EQ(MessageOf<ConversionError>([] { AddMonths(ComposeDate(1, 1, 31), -1); }),
              "Invalid argument to date encode");
    // The target lies more than 166 million years ahead. It must end in the usual range error and
    // not wrap around into a plausible date.
    EXPECT_EQ(MessageOf<ConversionError>([] { AddMonths(ComposeDate(2013, 1, 1), 2'000'000'000); }),
              "Invalid argument to date encode");
}

TEST(AddTimeUnits, AreExactToTheMillisecondOnBothSidesOfDayZero) {
    // Adding time units stays open at the top, unlike AddMonths, which fails past 9999.
    EXPECT_EQ(AddHours(ComposeDate(9999, 12, 31), 24), 2958466) << "no upper bound";
    EXPECT_EQ(YearPart(AddHours(ComposeDate(9999, 12, 31), 24)), 10000);
    EXPECT_EQ(AddHours(-1.25, 24), 0.25) << "29 December 06:00 to 30 December 06:00";
    // Adding 0.5 to the raw value would give -1.25, which is 06:00 on 29 December and twelve hours
    // too early. Twelve hours after 18:00 is 06:00 on day 0, so the result has to come from
    // elapsed time.
    EXPECT_EQ(AddHours(-1.75, 12), 0.25) << "across day 0";
    EXPECT_EQ(AddHours(0.25, -12), -1.75);
    EXPECT_EQ(AddMinutes(-1.0, 90), -1.0625) << "01:30 of day -1";
    EXPECT_EQ(AddSeconds(ComposeDate(2013, 12, 31), 86400), ComposeDate(2014, 1, 1));
    // Day -1 with 86,399,999 ms is -(1 + 86,399,999 / 86,400,000), which is the fraction written
    // here.
    EXPECT_EQ(AddMilliseconds(0.0, -1), -172'799'999 / 86'400'000.0) << "29 December 23:59:59.999";
    EXPECT_EQ(AddMilliseconds(ComposeDate(2013, 1, 1), 1), ComposeDate(2013, 1, 1) + kMs);
    EXPECT_DOUBLE_EQ(AddHours(ComposeDate(2013, 12, 23), -24 * 365), ComposeDate(2012, 12, 23));
}

TEST(AddTimeUnits, FailBeforeTheFirstDay) {
    const DateTime first = ComposeDate(1, 1, 1);
    // The text holds the day number and the milliseconds within that day: day 0 and 23 * 3,600,000
    // = 82,800,000.
    EXPECT_EQ(MessageOf<ConversionError>([&] { AddHours(first, -1); }), "'0.82800000' is not a valid timestamp")
        << "the day before 1 January 0001, at 23:00";
    EXPECT_EQ(MessageOf<ConversionError>([&] { AddMilliseconds(first, -86'400'000); }),
              "'0.0' is not a valid timestamp");
    // Only the kind of error is fixed for a negative count, not its text. An exception of another
    // type would leave MessageOf and fail the test.
    EXPECT_NE(MessageOf<ConversionError>([&] { AddHours(first, -49); }), "<no error>")
        << "further back it is a conversion error too";
    // first - 0.5 is noon of the first day, so twelve hours back is exactly its midnight. The
    // lower limit itself is a valid result.
    EXPECT_EQ(AddMilliseconds(first - 0.5, -43'200'000), first);
}

TEST(WholeUnitsBetween, TruncateTheDistanceInAverageUnits) {
    const DateTime jan2013 = ComposeDate(2013, 1, 1);
    // A year counts as 365.25 days and a month as 30.4375, whatever the calendar says. 365 /
    // 365.25 is below 1, so a common year gives 0 years, and 365 / 30.4375 = 11.99 gives 11
    // months; 1461 days are exactly 4 years and 48 months.
    const struct {
        DateTime a, b;
        std::int32_t years, months, weeks, days;
        const char* why;
    } cases[] = {
        {jan2013, ComposeDate(2014, 1, 1), 0, 11, 52, 365, "365 days are no whole year"},
        {jan2013, ComposeDate(2015, 1, 1), 1, 23, 104, 730, "two common years"},
        {jan2013, ComposeDate(2016, 1, 1), 2, 35, 156, 1095, "1095 days are 2 years"},
        {jan2013, ComposeDate(2017, 1, 1), 4, 48, 208, 1461, "a leap cycle"},
        {ComposeDate(2012, 1, 1), jan2013, 1, 12, 52, 366, "366 days"},
        {ComposeDate(2013, 2, 1), ComposeDate(2013, 3, 1), 0, 0, 4, 28, "28 days are no whole month"},
        {jan2013, ComposeDate(2013, 2, 1), 0, 1, 4, 31, "31 days are a month"},
        {ComposeDate(2013, 3, 1), ComposeDate(2013, 2, 1), 0, 0, 4, 28, "order does not matter"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WholeYearsBetween(c.a, c.b), c.years) << c.why;
        EXPECT_EQ(WholeMonthsBetween(c.a, c.b), c.months) << c.why;
        EXPECT_EQ(WholeWeeksBetween(c.a, c.b), c.weeks) << c.why;
        EXPECT_EQ(WholeDaysBetween(c.a, c.b), c.days) << c.why;
    }
}

TEST(WholeUnitsBetween, CountElapsedTimeAcrossDays) {
    const DateTime a = ComposeDateTime(2013, 1, 1, 23, 0, 0, 0);
    const DateTime b = ComposeDateTime(2013, 1, 2, 22, 59, 0, 0);
    // The dates differ, but the distance is 23 h 59 min, so no whole day has passed. Crossing
    // midnight alone does not count.
    EXPECT_EQ(WholeDaysBetween(a, b), 0);
    EXPECT_EQ(WholeDaysBetween(b, a), 0);
    EXPECT_EQ(WholeHoursBetween(a, b), 23);
    EXPECT_EQ(WholeHoursBetween(b, a), 23);
    EXPECT_EQ(WholeMinutesBetween(a, b), 23 * 60 + 59);
    EXPECT_EQ(WholeSecondsBetween(a, b), (23 * 60 + 59) * 60);

    // Before day 0 the elapsed time comes from the millisecond counts, not the raw values.
    const DateTime c = ComposeDateTime(1850, 1, 1, 18, 0, 0, 0);
    // The raw distance from -18260.75 to -18258.25 is 2.5, while 18:00 to 06:00 two dates later is
    // 36 hours, or 1.5 days. The whole-unit functions follow the second figure and DaysSpan the
    // first.
    const DateTime d = ComposeDateTime(1850, 1, 3, 6, 0, 0, 0);
    EXPECT_EQ(c, -18260.75);
    EXPECT_EQ(d, -18258.25);
    EXPECT_EQ(WholeDaysBetween(c, d), 1);
    EXPECT_EQ(WholeHoursBetween(c, d), 36);
    EXPECT_EQ(DaysSpan(c, d), 2.5) << "the spans subtract the raw values";
}

TEST(Spans, DivideTheRawDistance) {
    const DateTime a = ComposeDate(2013, 1, 1);
    const DateTime b = ComposeDateTime(2014, 1, 1, 12, 0, 0, 0);
    EXPECT_EQ(DaysSpan(a, b), 365.5);
    EXPECT_EQ(DaysSpan(b, a), 365.5);
    EXPECT_EQ(WeeksSpan(a, b), 365.5 / 7);
    // The divisors 30.4375 and 365.25 are exact in binary, so both sides perform the same single
    // division and can be compared exactly.
    EXPECT_EQ(MonthsSpan(a, b), 365.5 / 30.4375);
    EXPECT_EQ(YearsSpan(a, b), 365.5 / 365.25);
}

TEST(Compare, DaysAndTimesOfDay) {
    const DateTime jan1 = ComposeDate(2013, 1, 1);
    EXPECT_EQ(CompareDays(jan1 + 23.0 / 24, jan1 + 1.0 / 24), 0);
    // One minute separates the two moments, but they lie on different days. The result is the sign
    // of the day difference, with the time of day ignored.
    EXPECT_EQ(CompareDays(jan1 + 1, jan1 + 23.0 / 24 + 59.0 / 1440), 1);
    EXPECT_EQ(CompareDays(jan1 + 23.0 / 24 + 59.0 / 1440, jan1 + 1), -1);
    EXPECT_EQ(CompareDays(-0.5, 0.5), 0) << "both on day 0";
    // -0.25 belongs to day 0 and -1.25 to day -1, so truncation toward zero gives the right days
    // here; rounding down would put -0.25 on day -1.
    EXPECT_EQ(CompareDays(-1.25, -0.25), -1);

    // The date must have no influence: the value from 2010 is the smaller number but has the later
    // time, 10:00 against 09:00.
    EXPECT_EQ(CompareTimesOfDay(ComposeDateTime(2010, 5, 1, 10, 0, 0, 0), ComposeDateTime(2013, 1, 1, 9, 0, 0, 0)), 1);
    EXPECT_EQ(CompareTimesOfDay(ComposeDateTime(2013, 1, 1, 9, 0, 0, 0), ComposeDateTime(2010, 5, 1, 10, 0, 0, 0)),
              -1);
    EXPECT_EQ(CompareTimesOfDay(ComposeDateTime(2010, 5, 1, 10, 0, 0, 0), ComposeDateTime(2013, 1, 1, 10, 0, 0, 0)),
              0);
    EXPECT_EQ(CompareTimesOfDay(-1.25, 0.25), 0) << "06:00 on both sides of day 0";
    // 18:00 against 06:00. Comparing signed fractions would see -0.75 below 0.25 and give the
    // opposite answer.
    EXPECT_EQ(CompareTimesOfDay(-1.75, 0.25), 1);
}

// Every day of the years 1 to 9999 against the standard library's civil calendar. The ISO week
// date is derived from the Thursday of the day's week, a rule independent of the one in the code.
TEST(CalendarWalk, EveryDayAgreesWithChrono) {
    using namespace std::chrono;
    const sys_days dayZero = sys_days{year{1899} / December / 30};
    const sys_days first = sys_days{year{1} / January / 1};
    const sys_days last = sys_days{year{9999} / December / 31};
    int failures = 0;
    // Failures are counted in full but printed ten times at most. The loop stops at ten as well;
    // the check in here covers a day on which several comparisons fail at once.
    auto report = [&](const year_month_day& ymd, const char* what, long long got, long long want) {
        if (++failures <= 10)
            ADD_FAILURE() << static_cast<int>(ymd.year()) << '-' << static_cast<unsigned>(ymd.month()) << '-'
                          << static_cast<unsigned>(ymd.day()) << ": " << what << " is " << got << ", expected "
                          << want;
    };
    // Holds the week count derived at the latest 28 December. It starts at 0, so the final check
    // fails if the walk never got to one.
    int weeksInYear = 0;
    for (sys_days day = first; day <= last && failures < 10; day += days{1}) {
        const year_month_day ymd{day};
        const int y = static_cast<int>(ymd.year());
        const int m = static_cast<int>(static_cast<unsigned>(ymd.month()));
        const int d = static_cast<int>(static_cast<unsigned>(ymd.day()));
        // The expected day number comes from chrono alone and shares no arithmetic with the
        // functions under test.
        const long long serial = (day - dayZero).count();

        const DateTime date = ComposeDate(y, m, d);
        if (date != static_cast<double>(serial)) report(ymd, "ComposeDate", static_cast<long long>(date), serial);

        // The day's 22:08, carrying the sign of negative values, exercises the split of the time.
        const DateTime evening = date >= 0 ? date + 22.0 / 24 + 8.0 / 1440 : date - 22.0 / 24 - 8.0 / 1440;
        const DateParts split = SplitDate(evening);
        if (split.year != y || split.month != m || split.day != d)
            report(ymd, "SplitDate (as yyyymmdd)", split.year * 10000LL + split.month * 100 + split.day,
                   y * 10000LL + m * 100 + d);

        const int iso = static_cast<int>(weekday{day}.iso_encoding());  // 1 = Monday
        // c_encoding numbers the days from Sunday = 0 to Saturday = 6; adding 1 gives the range 1
        // to 7 used by WeekdaySundayFirst.
        const int sundayFirst = static_cast<int>(weekday{day}.c_encoding()) + 1;
        if (WeekdayMondayFirst(evening) != iso) report(ymd, "WeekdayMondayFirst", WeekdayMondayFirst(evening), iso);
        if (WeekdaySundayFirst(date) != sundayFirst)
            report(ymd, "WeekdaySundayFirst", WeekdaySundayFirst(date), sundayFirst);

        const long long ordinal = (day - sys_days{ymd.year() / January / 1}).count() + 1;
        if (OrdinalDay(evening) != ordinal) report(ymd, "OrdinalDay", OrdinalDay(evening), ordinal);

        // Goes back to the Monday of the week, then three days on. For Sunday 1 January 2012, iso
        // is 7: six days back is 26 December, and the Thursday is 29 December 2011.
        const sys_days thursday = day - days{iso - 1} + days{3};
        const year isoYear = year_month_day{thursday}.year();
        // The Thursday's zero-based day of the year divided by 7 gives the full weeks before it.
        // 29 December 2011 is day 362 from zero, 362 / 7 = 51, so the week is 52.
        const long long isoWeek = (thursday - sys_days{isoYear / January / 1}).count() / 7 + 1;
        const IsoWeekDateParts got = IsoWeekDate(evening);
        if (got.year != static_cast<int>(isoYear)) report(ymd, "ISO year", got.year, static_cast<int>(isoYear));
        if (got.week != isoWeek) report(ymd, "ISO week", got.week, isoWeek);
        if (got.weekday != iso) report(ymd, "ISO weekday", got.weekday, iso);

        if (m == 12 && d == 28) {  // 28 December always lies in the last ISO week of its year
            weeksInYear = static_cast<int>(isoWeek);
            if (IsoWeeksInYear(y) != weeksInYear) report(ymd, "IsoWeeksInYear", IsoWeeksInYear(y), weeksInYear);
        }
    }
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(weeksInYear, 52) << "the walk reached 9999";
}
