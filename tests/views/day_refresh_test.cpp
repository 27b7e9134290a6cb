// The day refresh as a function of values: every field for a table of days, the turn of the
// year and leap days, the distance from today, the seconds since 1970 with the time of day, the
// short date of the user's current locale, and the order of the writes.
#include "views/day_refresh.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/views/pass_test_support.h"

using namespace quillory;
using namespace quillory::views;

namespace {

// Tuesday 5 February 2013, day number 41310, with no time of day. A fixed today keeps the distance
// texts stable whenever the tests run: the first day of all, -693593, is 41310 + 693593 = 734903
// days gone.
const DateTime kToday = ComposeDate(2013, 2, 5);

// Runs one refresh into a fresh sink and hands the sink back, so no case sees writes of another.
// The two defaults let a row vary the picked day alone; only the short date test passes its own
// locale.
RecordSink Pass(DateTime picked, DateTime today = kToday, const Locale& locale = EnglishLocale()) {
    RecordSink sink;
    DayRefresh({picked, today, locale}, sink);
    return sink;
}

// Full rows for an ordinary day, both ends of the range and a day with a negative number. The
// number fields can be checked against each other: 5 February 2013 is day 31 + 5 = 36 with 365 -
// 36 = 329 left, its Julian number is 41310 + 2415019 = 2456329, and its Unix time is (41310 -
// 25569) * 86400 = 1360022400.
TEST(DayRefreshPass, EveryFieldOfTheDay) {
    const struct {
        DateTime day;
        // Each row here lists all 23 fields the pass writes, since ExpectTexts compares just the
        // fields it is given. A field added to the pass needs an entry in these rows, and in the
        // order test at the end.
        std::vector<Expected> texts;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 2, 5),
         {{Field::edCentury, "21st Century"},   {Field::edDate, "Tuesday, 05 February 2013"},
          {Field::edShortDate, "2/5/13"},       {Field::ed1stMonYear, "7 January 2013"},
          {Field::ed1stMonMonth, "4 February 2013"}, {Field::edDaysAway, "Today"},
          {Field::edDayofYear, "36"},           {Field::edDaysLeft, "329"},
          {Field::edLeftDayM, "23"},            {Field::edWeekofYear, "6"},
          {Field::edWeeksLeft, "46"},           {Field::edMonthofYear, "2"},
          {Field::edMonthsLeft, "10"},          {Field::edDaysinMonth, "28"},
          {Field::edWeekDaysinMonth, "20"},     {Field::edweekends, "4"},
          {Field::edInt, "2013-02-05"},         {Field::edDigit, "20130205"},
          {Field::edSQL, "2013-02-05"},         {Field::edUnix, "1360022400"},
          {Field::edDelphi, "41310"},           {Field::edJulian, "2456329"},
          {Field::edISO8601, "2013-W06-2"}},
         "an ordinary day"},
        {ComposeDate(1, 1, 1),
         {{Field::edCentury, "1st Century"}, {Field::edDate, "Monday, 01 January 0001"}, {Field::edShortDate, "1/1/01"},
          {Field::ed1stMonYear, "1 January 0001"}, {Field::ed1stMonMonth, "1 January 0001"},
          {Field::edDaysAway, "734903 days gone"}, {Field::edDayofYear, "1"}, {Field::edDaysLeft, "364"},
          {Field::edLeftDayM, "30"}, {Field::edWeekofYear, "1"}, {Field::edWeeksLeft, "51"}, {Field::edMonthofYear, "1"},
          {Field::edMonthsLeft, "11"}, {Field::edDaysinMonth, "31"}, {Field::edWeekDaysinMonth, "23"},
          {Field::edweekends, "4"}, {Field::edInt, "0001-01-01"}, {Field::edDigit, "00010101"},
          {Field::edSQL, "0001-01-01"}, {Field::edUnix, "-62135596800"}, {Field::edDelphi, "-693593"},
          {Field::edJulian, "1721426"}, {Field::edISO8601, "1-W01-1"}},
         "the first day of all"},
        {ComposeDate(9999, 12, 31),
         {{Field::edCentury, "100th Century"}, {Field::edDate, "Friday, 31 December 9999"},
          {Field::edShortDate, "12/31/99"}, {Field::ed1stMonYear, "4 January 9999"},
          {Field::ed1stMonMonth, "6 December 9999"}, {Field::edDaysAway, "2917155 days to go"},
          {Field::edDayofYear, "365"}, {Field::edDaysLeft, "0"}, {Field::edLeftDayM, "0"}, {Field::edWeekofYear, "52"},
          {Field::edWeeksLeft, "0"}, {Field::edMonthofYear, "12"}, {Field::edMonthsLeft, "0"},
          {Field::edDaysinMonth, "31"}, {Field::edWeekDaysinMonth, "23"}, {Field::edweekends, "4"},
          {Field::edInt, "9999-12-31"}, {Field::edDigit, "99991231"}, {Field::edSQL, "9999-12-31"},
          {Field::edUnix, "253402214400"}, {Field::edDelphi, "2958465"}, {Field::edJulian, "5373484"},
          {Field::edISO8601, "9999-W52-5"}},
         "the last day of all"},
        {ComposeDate(1899, 12, 29),
         {{Field::edCentury, "19th Century"}, {Field::edDate, "Friday, 29 December 1899"},
          {Field::edShortDate, "12/29/99"}, {Field::ed1stMonYear, "2 January 1899"},
          {Field::ed1stMonMonth, "4 December 1899"}, {Field::edDaysAway, "41311 days gone"},
          {Field::edDayofYear, "363"}, {Field::edDaysLeft, "2"}, {Field::edLeftDayM, "2"}, {Field::edWeekofYear, "52"},
          {Field::edWeeksLeft, "0"}, {Field::edMonthofYear, "12"}, {Field::edMonthsLeft, "0"},
          {Field::edDaysinMonth, "31"}, {Field::edWeekDaysinMonth, "21"}, {Field::edweekends, "5"},
          {Field::edInt, "1899-12-29"}, {Field::edDigit, "18991229"}, {Field::edSQL, "1899-12-29"},
          {Field::edUnix, "-2209248000"}, {Field::edDelphi, "-1"}, {Field::edJulian, "2415018"},
          {Field::edISO8601, "1899-W52-5"}},
         "the day before day 0"},
    };
    for (const auto& c : cases) {
        const RecordSink sink = Pass(c.day);
        ExpectTexts(sink, c.texts, c.why);
        // The pass must stay silent for these days too, the ends of the range and the negative day
        // number included.
        EXPECT_TRUE(sink.messages().empty());
    }
}

// The week number goes with the ISO week, which belongs to the year of its Thursday, while the day
// of the year stays with the calendar. Monday 31 December 2012 is in the week of Thursday 3
// January 2013, so it shows week 1 and 51 weeks left, yet day 366 and 0 days left.
TEST(DayRefreshPass, TheTurnOfTheYearAndLeapDays) {
    const struct {
        DateTime day;
        // Weeks left is 52 less the week number but does not drop below zero: 1 January 2021 falls
        // in week 53 of 2020 and shows 0, not -1.
        std::vector<Expected> texts;
        const char* why;
    } cases[] = {
        {ComposeDate(2012, 12, 31),
         {{Field::edWeekofYear, "1"}, {Field::edWeeksLeft, "51"}, {Field::edISO8601, "2013-W01-1"},
          {Field::edDayofYear, "366"}, {Field::edDaysLeft, "0"}},
         "the last day of a leap year, in week 1 of the next"},
        {ComposeDate(2024, 12, 30),
         {{Field::edWeekofYear, "1"}, {Field::edWeeksLeft, "51"}, {Field::edISO8601, "2025-W01-1"}},
         "late December in week 1 of the next year"},
        {ComposeDate(2012, 1, 1),
         {{Field::edWeekofYear, "52"}, {Field::edWeeksLeft, "0"}, {Field::edISO8601, "2011-W52-7"}},
         "early January in week 52 of the year before"},
        {ComposeDate(2021, 1, 1),
         {{Field::edWeekofYear, "53"}, {Field::edWeeksLeft, "0"}, {Field::edISO8601, "2020-W53-5"}},
         "in week 53 of the year before, which has 53"},
        {ComposeDate(2010, 1, 3),
         {{Field::edWeekofYear, "53"}, {Field::edWeeksLeft, "0"}, {Field::edISO8601, "2009-W53-7"}},
         "a Sunday in week 53 of the year before"},
        {ComposeDate(9999, 1, 1),
         {{Field::edWeekofYear, "53"}, {Field::edWeeksLeft, "0"}, {Field::edISO8601, "9998-W53-5"}},
         "the last year's first day, in week 53 of the year before"},
        {ComposeDate(2000, 1, 1),
         {{Field::edCentury, "20th Century"}, {Field::edWeekofYear, "52"}, {Field::edISO8601, "1999-W52-6"},
          {Field::edJulian, "2451545"}},
         "a whole century"},
        {ComposeDate(2012, 2, 29),
         {{Field::edDaysinMonth, "29"}, {Field::edLeftDayM, "0"}, {Field::edWeekDaysinMonth, "21"},
          {Field::edDaysLeft, "306"}},
         "the leap day"},
        {ComposeDate(1970, 1, 1), {{Field::edUnix, "0"}, {Field::edJulian, "2440588"}, {Field::edDelphi, "25569"}},
         "the Unix epoch"},
        {ComposeDate(1969, 12, 31), {{Field::edUnix, "-86400"}}, "the day before the Unix epoch"},
    };
    // These rows name only the fields that the day puts to the test; the others go unchecked here.
    for (const auto& c : cases) ExpectTexts(Pass(c.day), c.texts, c.why);
}

// The distance counts calendar days, not spans of 24 hours. One second before midnight on 4
// February is already Yesterday, and one second into 6 February is Tomorrow. 5 February 2012 is
// 366 days gone because 29 February 2012 lies between.
TEST(DayRefreshPass, TheDistanceFromTodayInWords) {
    const struct {
        DateTime day;
        const char* text;
    } cases[] = {
        {ComposeDate(2013, 2, 5), "Today"},
        {ComposeDateTime(2013, 2, 5, 23, 59, 59, 0), "Today"},
        {ComposeDate(2013, 2, 4), "Yesterday"},
        {ComposeDate(2013, 2, 3), "2 days gone"},
        {ComposeDate(2013, 2, 6), "Tomorrow"},
        {ComposeDate(2013, 2, 7), "2 days to go"},
        {ComposeDate(2012, 2, 5), "366 days gone"},
        {ComposeDateTime(2013, 2, 4, 23, 59, 59, 0), "Yesterday"},
        {ComposeDateTime(2013, 2, 6, 0, 0, 1, 0), "Tomorrow"},
    };
    // The expected text doubles as the label of a failing row.
    for (const auto& c : cases) EXPECT_EQ(Utf8(Pass(c.day)[Field::edDaysAway].text), c.text) << c.text;
}

// Day 25569 is 1 January 1970. The time of day is added to the day's seconds: 10:30:15 is 37815,
// so 1360022400 + 37815 = 1360060215. Part of a second is cut toward zero on both sides of the
// epoch; rounding down would turn the row just before it into -1.
TEST(DayRefreshPass, SecondsSince1970CountTheTimeOfDay) {
    const double second = 1.0 / 86400;
    const struct {
        // Some values are raw day numbers. Below day 0 the fraction still counts forward from
        // midnight, so -1.25 is 06:00 on day -1: -2209248000 + 21600 = -2209226400. Plain
        // arithmetic, (-1.25 - 25569) * 86400, would give -2209269600, twelve hours too early.
        DateTime value;
        const char* text;
        const char* why;
    } cases[] = {
        {ComposeDateTime(2013, 2, 5, 10, 30, 15, 250), "1360060215", "the fraction of a second is cut"},
        {25568.5, "-43200", "noon of the day before"},
        {25569 + 0.9 * second, "0", "under a second after"},
        {25569 - 0.9 * second, "0", "under a second before"},
        {-1.25, "-2209226400", "06:00 on a day before day 0"},
    };
    for (const auto& c : cases) EXPECT_EQ(Utf8(Pass(c.value)[Field::edUnix].text), c.text) << c.why;
}

// The pattern comes from the record filled now; names and separators from the shared record.
TEST(DayRefreshPass, TheShortDateFollowsTheCurrentLocaleWithTheSharedNames) {
    TFormatSettings current = English();
    // The slash in the pattern stands for the date separator and is not copied as it is, which is
    // why the result has dashes.
    current.ShortDateFormat = u"mmm/dd/yyyy";
    // Changed in this record alone, so the name would show up in the result if month names were
    // taken from here.
    current.ShortMonthNames[2] = u"Fev";
    TFormatSettings shared = English();
    shared.DateSeparator = u'-';
    // The order in the braces matters: the shared record comes first, the one filled now second.
    // Swapped, the pattern would come from the wrong record.
    const RecordSink sink = Pass(ComposeDate(2013, 2, 5), kToday, {shared, current});
    EXPECT_EQ(Utf8(sink[Field::edShortDate].text), "Feb-05-2013");
}

// The order of writes is part of what the pass promises here, so moving a step in it means
// changing this list as well.
TEST(DayRefreshPass, WritesEachFieldOnceInTheOrderOfItsSteps) {
    const RecordSink sink = Pass(ComposeDate(2013, 2, 5));
    EXPECT_EQ(FieldsInOrder(sink), (std::vector<Field>{
                                       Field::edCentury,    Field::edDate,          Field::edShortDate,
                                       Field::ed1stMonYear, Field::ed1stMonMonth,   Field::edDaysAway,
                                       Field::edDayofYear,  Field::edWeekofYear,    Field::edMonthofYear,
                                       Field::edweekends,   Field::edWeekDaysinMonth, Field::edDaysinMonth,
                                       Field::edDaysLeft,   Field::edWeeksLeft,     Field::edMonthsLeft,
                                       Field::edLeftDayM,   Field::edInt,           Field::edDigit,
                                       Field::edUnix,       Field::edSQL,           Field::edDelphi,
                                       Field::edJulian,     Field::edISO8601,
                                   }));
    // FieldsInOrder folds writes of one field that follow each other directly, so the list alone
    // would miss a field written twice in a row. The raw count catches that; a repeat further
    // apart would already show up in the list.
    EXPECT_EQ(sink.writes().size(), 23u);
}

}  // namespace
