// The year refresh in the window: the year's fields in their controls for the box's year, the
// calendar following the box, the guard with its notice, the leap mark, and the failures that
// leave earlier texts in place. The values of the fields for a table of years are the pass's own
// test (tests/views/year_refresh_test.cpp).
#include "app/handlers/handlers.h"

#include <gtest/gtest.h>

#include <QSignalBlocker>
#include <QTest>

#include <memory>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "services/text.h"
#include "services/user_locale.h"

using namespace quillory;
using app::Form;

namespace {

// Tests drive the year from both ends: showDay sets the main calendar's value, and typeYear enters
// text in the box key by key, so the box passes through every shorter text before the one under
// test.
struct YearRefreshTest : FixedClockWindowTest {

    // The main calendar moved by the program, as a pick in its grid would (at midnight).
    void showDay(int year, int month, int day) { f().Calendar1->setValue(ComposeDate(year, month, day)); }

    // Replaces the year box's text by typing, one keystroke at a time.
    void typeYear(const char* text) { Retype(f().spYear, text); }
};

// The values of the year's fields are the pass's (tests/views); here each reaches its control.
TEST_F(YearRefreshTest, FillsEveryFieldOfTheYearForAnEarlyDay) {
    // 5 February is day 36 of 2013, and the countdowns follow from that: Good Friday is day 88, so
    // 52 days off, and Christmas day 359, so 323. New Year's Day has already passed, so its
    // countdown runs to 1 January 2014: 366 - 36 = 330.
    showDay(2013, 2, 5);
    EXPECT_FALSE(f().cbLeapYear->isChecked());
    ExpectFields(f(), {
        FIELD(edRoman, "MMXIII"),
        FIELD(edFirst, "Tuesday 1 of January 2013"),
        FIELD(edLast, "Tuesday 31 of December 2013"),
        FIELD(edNewYears, "Tuesday 1 of January 2013"),
        FIELD(edD2NY, "330"),
        FIELD(edGFriday, "Friday 29 of March 2013"),
        FIELD(ed2GF, "52"),
        FIELD(edEaster, "Sunday 31 of March 2013"),
        FIELD(edD2Easter, "54"),
        FIELD(edHalloween, "Thursday 31 of October 2013"),
        FIELD(edD2Halloween, "268"),
        FIELD(edChristmas, "Wednesday 25 of December 2013"),
        FIELD(edD2XMas, "323"),
        FIELD(edExample, "Tuesday 5 of February 2013"),
        FIELD(edZodiac, "Aquarius"),
        FIELD(edWeeksinYear, "52"),
        FIELD(edDaysinYear, "365"),
    });
    // Only a holiday already behind the calendar's day gets a line here, with its date in the
    // following year. On 5 February that is New Year's Day alone.
    EXPECT_EQ(Lines(f().memNxt), QStringList{QStringLiteral("New Years:  Wednesday 1 of January 2014")});
    EXPECT_EQ(Lines(f().mem13),
              (QStringList{QStringLiteral("Friday 13 of September 2013"), QStringLiteral("Friday 13 of December 2013")}));
    EXPECT_EQ(Lines(f().memQuarters), (QStringList{
                                          QStringLiteral("Current Quarter: 1st"),
                                          QStringLiteral("1:   Tuesday 1 of January 2013 - Sunday 31 of March 2013"),
                                          QStringLiteral("2:   Monday 1 of April 2013 - Sunday 30 of June 2013"),
                                          QStringLiteral("3:   Monday 1 of July 2013 - Monday 30 of September 2013"),
                                          QStringLiteral("4:   Tuesday 1 of October 2013 - Tuesday 31 of December 2013"),
                                      }));
    EXPECT_TRUE(shown.empty());
}

// The holiday rules are the pass's (tests/views); here the calendar's time of day reaches it.
TEST_F(YearRefreshTest, TheCalendarsTimeOfDayReachesTheHolidays) {
    // ComposeDate gives midnight, so the calendar's value equals the holiday's own date and does
    // not count as past it.
    f().Calendar1->setValue(ComposeDate(2013, 12, 25));
    EXPECT_EQ(f().edD2XMas->text(), QStringLiteral("0")) << "at midnight the holiday is today";
    f().Calendar1->setValue(ComposeDateTime(2013, 12, 25, 10, 30, 0, 0));
    // At 10:30 the value lies beyond the holiday's midnight, so the countdown turns to Christmas
    // 2014. The field reads 365, the distance between the two dates, although slightly less than
    // that remains by the clock.
    EXPECT_EQ(f().edD2XMas->text(), QStringLiteral("365")) << "later that day it has passed";
    EXPECT_EQ(Lines(f().memNxt).last(), QStringLiteral("Christmas:  Thursday 25 of December 2014"));
}

TEST_F(YearRefreshTest, ANewYearInTheBoxMovesBothCalendarsToTheSameDay) {
    showDay(2013, 2, 5);
    // Only the box is set here. The main calendar takes the new year and keeps its month and day,
    // and the second calendar follows it without losing its 10:30:15.250.
    f().spYear->setValue(2014);
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(2014, 2, 5));
    EXPECT_EQ(f().Calendar2->value(), ComposeDateTime(2014, 2, 5, 10, 30, 15, 250)) << "keeps its own time of day";
    EXPECT_FALSE(f().cbLeapYear->isChecked());
    // The New Year countdown is again 330 because 2014, like 2013, has 365 days. The other fields
    // differ between the two years, so they show that the refresh really ran.
    ExpectFields(f(), {
        FIELD(edRoman, "MMXIV"),
        FIELD(edFirst, "Wednesday 1 of January 2014"),
        FIELD(edNewYears, "Wednesday 1 of January 2014"),
        FIELD(edD2NY, "330"),
        FIELD(edGFriday, "Friday 18 of April 2014"),
        FIELD(edDate, "Wednesday, 05 February 2014"),
    });
    EXPECT_EQ(Lines(f().memNxt), QStringList{QStringLiteral("New Years:  Thursday 1 of January 2015")});
    EXPECT_TRUE(shown.empty());
}

TEST_F(YearRefreshTest, PickingADayInAnotherYearPutsThatYearInTheBox) {
    // The opposite direction to setting the box: the calendar's new value puts 2016 into the box,
    // and the year's fields and the leap mark follow.
    showDay(2016, 7, 4);
    EXPECT_EQ(f().spYear->text(), QStringLiteral("2016"));
    EXPECT_TRUE(f().cbLeapYear->isChecked());
    EXPECT_EQ(f().Calendar2->value(), ComposeDateTime(2016, 7, 4, 10, 30, 15, 250));
    ExpectFields(f(), {FIELD(edRoman, "MMXVI"), FIELD(edDaysinYear, "366"), FIELD(edZodiac, "Cancer")});
}

// The guard looks at the text as well as the number: "01629" has the value 1629 but five
// characters, and is refused. The notice is expected only for four-character years below 1629;
// "999" and "01629" are refused silently.
TEST_F(YearRefreshTest, TheGuardRefusesShortLongAndEarlyYears) {
    const struct {
        const char* typed;
        bool accepted;
        bool notice;  // the status bar says why
    } cases[] = {
        {"1628", false, true},
        {"1500", false, true},
        {"999", false, false},
        {"01629", false, false},
        {"1629", true, false},
    };
    for (const auto& c : cases) {
        showDay(2013, 2, 5);
        typeYear(c.typed);
        EXPECT_EQ(!f().lblLinkNotice->isHidden(), c.notice) << c.typed;
        if (c.notice) {
            EXPECT_EQ(f().lblLinkNotice->text(), QStringLiteral("Years before 1629 are not shown.")) << c.typed;
        }
        // A refused year stays in the box, but the calendar and the fields must still show 2013,
        // the year set at the start of each round.
        EXPECT_EQ(YearPart(f().Calendar1->value()), c.accepted ? 1629 : 2013) << c.typed;
        EXPECT_EQ(f().edRoman->text(), QString::fromLatin1(c.accepted ? "MDCXXIX" : "MMXIII")) << c.typed;
        EXPECT_EQ(f().edFirst->text(), QString::fromLatin1(c.accepted ? "Monday 1 of January 1629"
                                                                         : "Tuesday 1 of January 2013"))
            << c.typed;
    }
    EXPECT_TRUE(shown.empty());
    // The notice goes for a year that is shown, and by itself after a few seconds.
    typeYear("1628");
    typeYear("2014");
    EXPECT_TRUE(f().lblLinkNotice->isHidden());
    typeYear("1628");
    // The notice's own timer is cut to one millisecond and restarted, so its expiry is tested
    // without waiting out the real delay.
    f().lblLinkNotice->timer()->setInterval(1);
    f().lblLinkNotice->timer()->start();
    EXPECT_TRUE(QTest::qWaitFor([this] { return f().lblLinkNotice->isHidden(); }));
}

TEST_F(YearRefreshTest, TheCalendarMovedBeforeTheFirstYearLeavesEveryFieldAsItWas) {
    showDay(2013, 2, 5);
    // Moving the calendar bypasses the refusal in part: the box and the second calendar still
    // follow to 1600, while the year's fields, the leap mark and the long date keep what 2013 gave
    // them.
    f().Calendar1->setValue(ComposeDate(1600, 3, 1));
    EXPECT_EQ(f().spYear->text(), QStringLiteral("1600"));
    EXPECT_EQ(f().Calendar2->value(), ComposeDateTime(1600, 3, 1, 10, 30, 15, 250));
    EXPECT_FALSE(f().cbLeapYear->isChecked()) << "1600 is a leap year, but the guard refused it";
    ExpectFields(f(), {FIELD(edRoman, "MMXIII"), FIELD(edDate, "Tuesday, 05 February 2013")});
}

TEST_F(YearRefreshTest, TheLeapMarkSpringsBackWhenClicked) {
    // One common year and one leap year, so the click is undone in both directions: a mark set by
    // the click is cleared again, and one cleared by it is set again.
    for (int year : {2013, 2012}) {
        f().spYear->setValue(year);
        const bool leap = IsLeapYear(year);
        f().cbLeapYear->click();
        EXPECT_EQ(f().cbLeapYear->isChecked(), leap) << year;
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(YearRefreshTest, ClickingTheLeapMarkWithNoYearInTheBoxFails) {
    typeYear("");
    ASSERT_TRUE(f().spYear->text().isEmpty());
    // The click toggles the mark before its handler runs. With an empty box the handler fails on
    // reading the year, before it can put the mark right, so the toggled state remains.
    const bool before = f().cbLeapYear->isChecked();
    f().cbLeapYear->click();
    EXPECT_EQ(f().cbLeapYear->isChecked(), !before) << "the toggle stays";
    EXPECT_EQ(shown, std::vector<std::u16string>{u"'''' is not a valid integer value."});
}

TEST_F(YearRefreshTest, TwentyNinthFebruaryMovesToTheTwentyEighthOfACommonYear) {
    showDay(2012, 2, 29);
    ASSERT_TRUE(f().cbLeapYear->isChecked());
    // 29 February 2013 does not exist. The day is brought back to the month's last, 28, instead of
    // failing with a message, and both calendars must agree on it.
    f().spYear->setValue(2013);
    EXPECT_TRUE(shown.empty());
    EXPECT_FALSE(f().cbLeapYear->isChecked());
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(2013, 2, 28));
    // The whole part of a date value is the day and the fraction its time, so truncating compares
    // the day alone.
    EXPECT_EQ(std::trunc(f().Calendar2->value()), ComposeDate(2013, 2, 28));
    ExpectFields(f(), {
        FIELD(edRoman, "MMXIII"),
        FIELD(edFirst, "Tuesday 1 of January 2013"),
        FIELD(edDaysinMonth, "28"),
        FIELD(edDate, "Thursday, 28 February 2013"),
    });
    // The arrow key steps the same way.
    showDay(2016, 2, 29);
    // The box holds 2016 after the calendar's move, so one step up gives 2017, a common year, this
    // time through the keyboard instead of setValue.
    QTest::keyClick(f().spYear, Qt::Key_Up);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(2017, 2, 28));
}

// On 5 February 9999 New Year's Day has passed, so the refresh needs 1 January 10000, which cannot
// be encoded. The failure ends the pass there, and what was written before it stays.
TEST_F(YearRefreshTest, YearNineThousandNineHundredNinetyNineStopsAtTheFirstPassedHoliday) {
    showDay(2013, 2, 5);
    f().spYear->setValue(9999);
    EXPECT_EQ(shown, std::vector<std::u16string>{u"Invalid argument to date encode."}) << "shown once";
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(9999, 2, 5)) << "the move came before the failure";
    EXPECT_EQ(f().Calendar2->value(), ComposeDateTime(9999, 2, 5, 10, 30, 15, 250));
    // The split shows the order of the pass: the Roman numeral and New Year's Day are already
    // those of 9999, while Good Friday, the first day and the long date still belong to 2013. The
    // 330 would be the same for either year, so it does not tell which one it came from.
    ExpectFields(f(), {
        FIELD(edRoman, "MMMMMMMMMCMXCIX"),
        FIELD(edNewYears, "Friday 1 of January 9999"),
        FIELD(edD2NY, "330"),
        FIELD(edGFriday, "Friday 29 of March 2013"),
        FIELD(edFirst, "Tuesday 1 of January 2013"),
        FIELD(edDate, "Tuesday, 05 February 2013"),
    });
    // The line that 2013 had put here is gone: the list is emptied before the failing step, and
    // nothing is added after it.
    EXPECT_TRUE(Lines(f().memNxt).isEmpty());
}

}  // namespace
