// The day refresh: every field of the main calendar's day, the distance from today in words,
// the seconds since 1970 from the calendar's full value, and the second calendar leading the
// main one.
#include "app/handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "datetime/format_settings.h"
#include "services/user_locale.h"

using namespace quillory;
using app::Form;

namespace {

// Checks the texts the window shows for a day set in the main calendar, with the clock held at 5
// February 2013, 10:30:15.250. Most tests hand a value to pick and then read the fields. Values
// count days from 30 December 1899, with the time of day as a fraction. The rows of a table share
// one window, so each pick has to replace what the row before left in the fields. Where a test
// expects the list of shown messages to be empty, the refresh must have run without reporting an
// error.
struct DayRefreshTest : FixedClockWindowTest {
    void TearDown() override {
        FixedClockWindowTest::TearDown();
        // One test installs its own locale source; putting the user's back keeps it from leaking
        // into later tests.
        services::InstallUserLocale();
    }

    // A value set the way a pick in the grid sets it: the change, then the day-picked event
    // (which runs the day refresh whatever the year box's guard says).
    void pick(DateTime value) {
        f().Calendar1->setValue(value);
        Q_EMIT f().Calendar1->dayPicked();
    }
};

TEST_F(DayRefreshTest, EveryFieldOfTheDay) {
    // In the first row, 5 February is day 31 + 5 = 36, which leaves 365 - 36 = 329 days, and week
    // 6 leaves 52 - 6 = 46 weeks. The day number 41310 gives the Julian day by adding 2415019, and
    // the Unix time as (41310 - 25569) * 86400 = 1360022400. The outer rows hold the ends of the
    // range and a negative day number.
    const struct {
        DateTime day;
        std::vector<FieldRow> fields;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 2, 5),
         {FIELD(edCentury, "21st Century"), FIELD(edDate, "Tuesday, 05 February 2013"),
          FIELD(edShortDate, "2/5/13"), FIELD(ed1stMonYear, "7 January 2013"),
          FIELD(ed1stMonMonth, "4 February 2013"), FIELD(edDaysAway, "Today"), FIELD(edDayofYear, "36"),
          FIELD(edDaysLeft, "329"), FIELD(edLeftDayM, "23"), FIELD(edWeekofYear, "6"), FIELD(edWeeksLeft, "46"),
          FIELD(edMonthofYear, "2"), FIELD(edMonthsLeft, "10"), FIELD(edDaysinMonth, "28"),
          FIELD(edWeekDaysinMonth, "20"), FIELD(edweekends, "4"), FIELD(edInt, "2013-02-05"),
          FIELD(edDigit, "20130205"), FIELD(edSQL, "2013-02-05"), FIELD(edUnix, "1360022400"),
          FIELD(edDelphi, "41310"), FIELD(edJulian, "2456329"), FIELD(edISO8601, "2013-W06-2")},
         "an ordinary day"},
        {ComposeDate(1, 1, 1),
         {FIELD(edCentury, "1st Century"), FIELD(edDate, "Monday, 01 January 0001"), FIELD(edShortDate, "1/1/01"),
          FIELD(ed1stMonYear, "1 January 0001"), FIELD(ed1stMonMonth, "1 January 0001"),
          FIELD(edDaysAway, "734903 days gone"), FIELD(edDayofYear, "1"), FIELD(edDaysLeft, "364"),
          FIELD(edLeftDayM, "30"), FIELD(edWeekofYear, "1"), FIELD(edWeeksLeft, "51"), FIELD(edMonthofYear, "1"),
          FIELD(edMonthsLeft, "11"), FIELD(edDaysinMonth, "31"), FIELD(edWeekDaysinMonth, "23"),
          FIELD(edweekends, "4"), FIELD(edInt, "0001-01-01"), FIELD(edDigit, "00010101"),
          FIELD(edSQL, "0001-01-01"), FIELD(edUnix, "-62135596800"), FIELD(edDelphi, "-693593"),
          FIELD(edJulian, "1721426"), FIELD(edISO8601, "1-W01-1")},
         "the first day of all"},
        {ComposeDate(9999, 12, 31),
         {FIELD(edCentury, "100th Century"), FIELD(edDate, "Friday, 31 December 9999"),
          FIELD(edShortDate, "12/31/99"), FIELD(ed1stMonYear, "4 January 9999"),
          FIELD(ed1stMonMonth, "6 December 9999"), FIELD(edDaysAway, "2917155 days to go"),
          FIELD(edDayofYear, "365"), FIELD(edDaysLeft, "0"), FIELD(edLeftDayM, "0"), FIELD(edWeekofYear, "52"),
          FIELD(edWeeksLeft, "0"), FIELD(edMonthofYear, "12"), FIELD(edMonthsLeft, "0"),
          FIELD(edDaysinMonth, "31"), FIELD(edWeekDaysinMonth, "23"), FIELD(edweekends, "4"),
          FIELD(edInt, "9999-12-31"), FIELD(edDigit, "99991231"), FIELD(edSQL, "9999-12-31"),
          FIELD(edUnix, "253402214400"), FIELD(edDelphi, "2958465"), FIELD(edJulian, "5373484"),
          FIELD(edISO8601, "9999-W52-5")},
         "the last day of all"},
        {ComposeDate(1899, 12, 29),
         {FIELD(edCentury, "19th Century"), FIELD(edDate, "Friday, 29 December 1899"),
          FIELD(edShortDate, "12/29/99"), FIELD(ed1stMonYear, "2 January 1899"),
          FIELD(ed1stMonMonth, "4 December 1899"), FIELD(edDaysAway, "41311 days gone"),
          FIELD(edDayofYear, "363"), FIELD(edDaysLeft, "2"), FIELD(edLeftDayM, "2"), FIELD(edWeekofYear, "52"),
          FIELD(edWeeksLeft, "0"), FIELD(edMonthofYear, "12"), FIELD(edMonthsLeft, "0"),
          FIELD(edDaysinMonth, "31"), FIELD(edWeekDaysinMonth, "21"), FIELD(edweekends, "5"),
          FIELD(edInt, "1899-12-29"), FIELD(edDigit, "18991229"), FIELD(edSQL, "1899-12-29"),
          FIELD(edUnix, "-2209248000"), FIELD(edDelphi, "-1"), FIELD(edJulian, "2415018"),
          FIELD(edISO8601, "1899-W52-5")},
         "the day before day 0"},
    };
    for (const auto& c : cases) {
        pick(c.day);
        ExpectFields(f(), c.fields, c.why);
    }
}

// An ISO week belongs to the year that holds its Thursday, so near New Year the week's year can
// differ from the date's. Monday 31 December 2012 has its Thursday on 3 January 2013 and is in
// week 1 of 2013; Friday 1 January 2021 has its Thursday on 31 December 2020 and is in week 53 of
// 2020.
TEST_F(DayRefreshTest, TheTurnOfTheYearAndLeapDays) {
    // Weeks left count down from 52 whichever year the week belongs to, and stop at 0, so week 53
    // gives 0 and not -1. The year 2000 closes the 20th century, as centuries start with a year
    // ending in 01.
    const struct {
        DateTime day;
        std::vector<FieldRow> fields;
        const char* why;
    } cases[] = {
        {ComposeDate(2012, 12, 31),
         {FIELD(edWeekofYear, "1"), FIELD(edWeeksLeft, "51"), FIELD(edISO8601, "2013-W01-1"),
          FIELD(edDayofYear, "366"), FIELD(edDaysLeft, "0")},
         "the last day of a leap year, in week 1 of the next"},
        {ComposeDate(2024, 12, 30),
         {FIELD(edWeekofYear, "1"), FIELD(edWeeksLeft, "51"), FIELD(edISO8601, "2025-W01-1")},
         "late December in week 1 of the next year"},
        {ComposeDate(2012, 1, 1),
         {FIELD(edWeekofYear, "52"), FIELD(edWeeksLeft, "0"), FIELD(edISO8601, "2011-W52-7")},
         "early January in week 52 of the year before"},
        {ComposeDate(2021, 1, 1),
         {FIELD(edWeekofYear, "53"), FIELD(edWeeksLeft, "0"), FIELD(edISO8601, "2020-W53-5")},
         "in week 53 of the year before, which has 53"},
        {ComposeDate(2010, 1, 3),
         {FIELD(edWeekofYear, "53"), FIELD(edWeeksLeft, "0"), FIELD(edISO8601, "2009-W53-7")},
         "a Sunday in week 53 of the year before"},
        {ComposeDate(9999, 1, 1),
         {FIELD(edWeekofYear, "53"), FIELD(edWeeksLeft, "0"), FIELD(edISO8601, "9998-W53-5")},
         "the last year's first day, in week 53 of the year before"},
        {ComposeDate(2000, 1, 1),
         {FIELD(edCentury, "20th Century"), FIELD(edWeekofYear, "52"), FIELD(edISO8601, "1999-W52-6"),
          FIELD(edJulian, "2451545")},
         "a whole century"},
        {ComposeDate(2012, 2, 29),
         {FIELD(edDaysinMonth, "29"), FIELD(edLeftDayM, "0"), FIELD(edWeekDaysinMonth, "21"),
          FIELD(edDaysLeft, "306")},
         "the leap day"},
        {ComposeDate(1970, 1, 1), {FIELD(edUnix, "0"), FIELD(edJulian, "2440588"), FIELD(edDelphi, "25569")},
         "the Unix epoch"},
        {ComposeDate(1969, 12, 31), {FIELD(edUnix, "-86400")}, "the day before the Unix epoch"},
    };
    for (const auto& c : cases) {
        pick(c.day);
        ExpectFields(f(), c.fields, c.why);
    }
}

TEST_F(DayRefreshTest, TheDistanceFromTodayInWords) {
    // The distance counts calendar days, not spans of 24 hours: 23:59:59 on 4 February is less
    // than eleven hours before the clock's time, yet reads as yesterday. From 5 February 2012 it
    // is 366 days, because 29 February 2012 lies between.
    const struct {
        DateTime day;
        const char* text;
    } cases[] = {
        {ComposeDate(2013, 2, 5), "Today"},
        {ComposeDate(2013, 2, 4), "Yesterday"},
        {ComposeDate(2013, 2, 3), "2 days gone"},
        {ComposeDate(2013, 2, 6), "Tomorrow"},
        {ComposeDate(2013, 2, 7), "2 days to go"},
        {ComposeDate(2012, 2, 5), "366 days gone"},
        {ComposeDateTime(2013, 2, 4, 23, 59, 59, 0), "Yesterday"},
        {ComposeDateTime(2013, 2, 6, 0, 0, 1, 0), "Tomorrow"},
    };
    for (const auto& c : cases) {
        pick(c.day);
        EXPECT_EQ(f().edDaysAway->text(), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST_F(DayRefreshTest, StartUpShowsTodayWithTheTimeOfDayOfTheWindowsCreation) {
    EXPECT_EQ(f().edDaysAway->text(), QStringLiteral("Today"));
    // Nothing is picked here, so the time of day comes from the window's creation: 1360022400 for
    // midnight plus 37815 seconds for 10:30:15. The day number beside it drops the fraction.
    EXPECT_EQ(f().edUnix->text(), QStringLiteral("1360060215"));
    EXPECT_EQ(f().edDelphi->text(), QStringLiteral("41310"));
    EXPECT_EQ(f().edDate->text(), QStringLiteral("Tuesday, 05 February 2013"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(DayRefreshTest, SecondsSince1970CountTheTimeOfDay) {
    const double second = 1.0 / 86400;
    // Seconds are cut towards zero, so 0.9 seconds on either side of the epoch gives 0, where
    // rounding down would give -1 before it. Below day 0 the fraction still counts forward from
    // midnight: -1.25 is day -1 at 06:00, so -2209248000 + 21600 = -2209226400.
    const struct {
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
    for (const auto& c : cases) {
        pick(c.value);
        EXPECT_EQ(f().edUnix->text(), QString::fromLatin1(c.text)) << c.why;
    }
}

TEST_F(DayRefreshTest, TheShortDateFollowsTheLocaleOfTheMomentAndTheSharedNames) {
    TFormatSettings other = LocaleFormatSettings();
    other.ShortDateFormat = u"mmm/dd/yyyy";
    other.ShortMonthNames[2] = u"Fev";
    // The window already exists, so the new pattern shows up only if the refresh asks for the
    // locale again. The month still reads Feb although this source carries Fev: the names come
    // from the shared settings, not from here.
    SetLocaleSource([other] { return other; });
    pick(ComposeDate(2013, 2, 5));
    EXPECT_EQ(f().edShortDate->text(), QStringLiteral("Feb/05/2013"));
    EXPECT_TRUE(shown.empty());
}

TEST_F(DayRefreshTest, EndsWithTheZoneRefresh) {
    // Wrong values go in first, so that the expected ones can't be left over from start-up. The
    // day picked below is at midnight, so the 10 and 15 don't come from it.
    f().HrStart->setValue(5);
    f().SecEnd->setValue(7);
    pick(ComposeDate(2013, 2, 5));
    EXPECT_EQ(f().HrStart->text(), QStringLiteral("10"));
    EXPECT_EQ(f().SecEnd->text(), QStringLiteral("15"));
}

TEST_F(DayRefreshTest, TheSecondCalendarLeadsTheMainOne) {
    // Only the day crosses over: the value set here is midnight, while the main calendar keeps
    // 10:30:15.250. No day-picked event is needed, since the change of value is enough.
    f().Calendar2->setValue(ComposeDate(2014, 7, 4));
    EXPECT_EQ(f().Calendar1->value(), ComposeDateTime(2014, 7, 4, 10, 30, 15, 250)) << "keeps its time of day";
    EXPECT_EQ(f().spYear->text(), QStringLiteral("2014"));
    EXPECT_EQ(f().edDate->text(), QStringLiteral("Friday, 04 July 2014"));
    EXPECT_EQ(f().edRoman->text(), QStringLiteral("MMXIV"));
    EXPECT_EQ(f().edUnix->text(), QStringLiteral("1404469815"));

    // The day the main calendar already shows: no change, so no pass.
    f().edDate->setText(QStringLiteral("untouched"));
    // The second calendar's value does change, from midnight to 18:00, but its day doesn't. Any
    // refresh would overwrite the marker text in the date field.
    f().Calendar2->setValue(ComposeDateTime(2014, 7, 4, 18, 0, 0, 0));
    EXPECT_EQ(f().Calendar1->value(), ComposeDateTime(2014, 7, 4, 10, 30, 15, 250));
    EXPECT_EQ(f().edDate->text(), QStringLiteral("untouched"));
    EXPECT_TRUE(shown.empty());
}

}  // namespace
