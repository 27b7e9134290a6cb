// The day refresh in the window: the fields of the main calendar's day in their controls, the
// seconds since 1970 from the calendar's full value, the locale of the moment, the zone refresh
// at its end, and the second calendar leading the main one. The values of every field for a
// table of days are the pass's own test (tests/views/day_refresh_test.cpp).
#include "app/handlers/handlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/window/main_window.h"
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

// The values of the day's fields are the pass's (tests/views); here each reaches its control.
TEST_F(DayRefreshTest, APickShowsEveryFieldOfTheDayInItsControl) {
    pick(ComposeDate(2013, 2, 5));
    ExpectFields(f(), {
        FIELD(edCentury, "21st Century"), FIELD(edDate, "Tuesday, 05 February 2013"),
        FIELD(edShortDate, "2/5/13"), FIELD(ed1stMonYear, "7 January 2013"),
        FIELD(ed1stMonMonth, "4 February 2013"), FIELD(edDaysAway, "Today"), FIELD(edDayofYear, "36"),
        FIELD(edDaysLeft, "329"), FIELD(edLeftDayM, "23"), FIELD(edWeekofYear, "6"), FIELD(edWeeksLeft, "46"),
        FIELD(edMonthofYear, "2"), FIELD(edMonthsLeft, "10"), FIELD(edDaysinMonth, "28"),
        FIELD(edWeekDaysinMonth, "20"), FIELD(edweekends, "4"), FIELD(edInt, "2013-02-05"),
        FIELD(edDigit, "20130205"), FIELD(edSQL, "2013-02-05"), FIELD(edUnix, "1360022400"),
        FIELD(edDelphi, "41310"), FIELD(edJulian, "2456329"), FIELD(edISO8601, "2013-W06-2"),
    });
    EXPECT_TRUE(shown.empty());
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

// The calendar hands the pass its whole value: a fraction of a second, a time of day before day 0.
TEST_F(DayRefreshTest, TheCalendarsTimeOfDayReachesTheSeconds) {
    const double second = 1.0 / 86400;
    const struct {
        DateTime value;
        const char* text;
        const char* why;
    } cases[] = {
        {25569 - 0.9 * second, "0", "under a second before 1970"},
        {-1.25, "-2209226400", "06:00 on a day before day 0"},
    };
    for (const auto& c : cases) {
        pick(c.value);
        EXPECT_EQ(f().edUnix->text(), QString::fromLatin1(c.text)) << c.why;
    }
}

TEST_F(DayRefreshTest, TheShortDateFollowsTheLocaleOfTheMomentAndTheSharedNames) {
    TFormatSettings other = services::CurrentUserLocale();
    other.ShortDateFormat = u"mmm/dd/yyyy";
    other.ShortMonthNames[2] = u"Fev";
    services::InstallUserLocale(services::WindowLocale(), [other] { return other; });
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
