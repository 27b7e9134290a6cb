// The "Calculations" tab: the weekday lists, the offset added to Calendar2's day at the clock
// time, and the two-digit clock fields.
#include "app/handlers/handlers.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include <array>
#include <memory>
#include <vector>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "datetime/date_time.h"
#include "services/event_relay.h"
#include "services/text.h"
#include "services/user_locale.h"

using namespace quillory;
using app::Form;

namespace {

using Lines = std::vector<std::u16string>;

// Each test gets a real window whose clock stands still at the reading it was opened with. A test
// moves time by assigning clockReading, and the next offset calculation picks that up. Messages
// that the handlers raise gather in shown, so a test that expects several failures has to clear it
// or count on from the earlier ones.
struct CalculationsTest : FixedClockWindowTest {
    // Opens the window itself instead of calling the base SetUp, because the expected texts are
    // built on this reading: 14:07:09 appears as "02:07:09  PM", and the trailing 600 must not
    // round the seconds up to 10.
    void SetUp() override {
        openWindow({2013, 2, 5, 14, 7, 9, 600});  // en_US: "AM" and "PM"
        f().cbDateFormat->setCurrentIndex(3);  // "dddd d of mmmm yyyy"
    }

    // The order year, month, day, hour, minute, second has to match the offsets arrays, since
    // setOffsets pairs box and value by index alone.
    std::array<controls::SpinBox*, 6> offsetBoxes() {
        return {f().sbsaYear, f().sbsaMonth, f().sbsaDay, f().sbsaHour, f().sbsaMinute, f().sbsaSecond};
    }
    // Sets the offsets box by box, as the user would; each change runs the offset anew.
    void setOffsets(const std::array<double, 6>& offsets) {
        // Zeroing comes first so that nothing left from an earlier case mixes with the new values.
        // The calculations in between see half-set offsets: for a day of -1 and 24 hours the
        // result passes through Monday 4 before it returns to Tuesday 5.
        for (controls::SpinBox* box : offsetBoxes()) box->setValue(0);
        for (int i = 0; i < 6; ++i) offsetBoxes()[i]->setValue(offsets[i]);
    }
    // The year box's text as the user left it, without running the year refresh.
    void setYearText(const QString& text) { f().spYear->findChild<QLineEdit*>()->setText(text); }
    std::u16string addSub() { return services::u16(f().edAddSub->text()); }
    std::vector<std::u16string> found() { return f().memFind->lines(); }
    // Reads the text and not the value, because a leading zero is lost in the number.
    std::vector<std::u16string> clockFields() {
        return {services::u16(f().nbHour->text()), services::u16(f().nbMin->text()), services::u16(f().nbSec->text())};
    }
};

// The indexes of cbNum run from 0 for the first to 4 for the fifth, with 5 for the last, and cbDay
// starts at 0 for Sunday. So {1, 2} asks for second Tuesdays. {4, 0} gives only four lines, as a
// month without a fifth Sunday is left out, while {5, 0} finds a last Sunday in all twelve.
TEST_F(CalculationsTest, WeekdayListsOf2013) {
    f().cbDateFormat->setCurrentIndex(9);  // "yyyy/mm/dd"
    setYearText(QStringLiteral("2013"));
    const struct {
        int num, day;
        Lines dates;
    } cases[] = {
        {1, 2,
         {u"2013/01/08", u"2013/02/12", u"2013/03/12", u"2013/04/09", u"2013/05/14", u"2013/06/11", u"2013/07/09",
          u"2013/08/13", u"2013/09/10", u"2013/10/08", u"2013/11/12", u"2013/12/10"}},
        {4, 0, {u"2013/03/31", u"2013/06/30", u"2013/09/29", u"2013/12/29"}},
        {5, 5,
         {u"2013/01/25", u"2013/02/22", u"2013/03/29", u"2013/04/26", u"2013/05/31", u"2013/06/28", u"2013/07/26",
          u"2013/08/30", u"2013/09/27", u"2013/10/25", u"2013/11/29", u"2013/12/27"}},
        {5, 0,
         {u"2013/01/27", u"2013/02/24", u"2013/03/31", u"2013/04/28", u"2013/05/26", u"2013/06/30", u"2013/07/28",
          u"2013/08/25", u"2013/09/29", u"2013/10/27", u"2013/11/24", u"2013/12/29"}},
    };
    // The cases share one window, so each click must replace the list: the four fifth Sundays
    // follow a list of twelve dates, and lines left behind would fail the comparison.
    for (const auto& c : cases) {
        f().cbNum->setCurrentIndex(c.num);
        f().cbDay->setCurrentIndex(c.day);
        f().btnFind->click();
        EXPECT_EQ(found(), c.dates) << f().cbNum->currentText().toStdString() << ' '
                                    << f().cbDay->currentText().toStdString();
    }
    EXPECT_TRUE(shown.empty());
}

TEST_F(CalculationsTest, WeekdayListInTheDisplayFormatOfTheBoxYear) {
    // Only the year box says 1629 while the clock stays in 2013, so the list has to take its year
    // from the box's text.
    setYearText(QStringLiteral("1629"));
    f().cbNum->setCurrentIndex(0);
    f().cbDay->setCurrentIndex(1);
    f().btnFind->click();
    ASSERT_EQ(found().size(), 12u);
    EXPECT_EQ(found().front(), u"Monday 1 of January 1629");
    EXPECT_EQ(found().back(), u"Monday 3 of December 1629");
}

TEST_F(CalculationsTest, ABadYearKeepsTheListAndShowsTheMessage) {
    setYearText(QStringLiteral("2013"));
    f().btnFind->click();
    const Lines before = found();
    // A full list is needed first; with an empty one, keeping the list and clearing it would look
    // the same.
    ASSERT_EQ(before.size(), 12u);
    const struct {
        const char* year;
        const char16_t* message;
    } cases[] = {
        {"", u"'''' is not a valid integer value."},
        {"0", u"Invalid argument to date encode."},
    };
    // The text "0" does parse as an integer and fails only when a date is built from it, hence the
    // encode message. Clearing shown in each round ties exactly one message to each click.
    for (const auto& c : cases) {
        shown.clear();
        setYearText(QString::fromUtf8(c.year));
        f().btnFind->click();
        ASSERT_EQ(shown.size(), 1u) << c.year;
        EXPECT_EQ(shown[0], c.message);
        EXPECT_EQ(found(), before);
    }
}

// Years go on first, then months, then the elapsed days and times. 29 February 2012 plus a year
// clamps to 28 February 2013, and a month more gives 28 March; month first would end on 29 March.
// Fractions are cut towards zero: -59.5 seconds count as -59, so 14:07:09 becomes 14:06:10, where
// rounding to -60 would give 14:06:09.
TEST_F(CalculationsTest, OffsetsFromTheCalendarDayAtTheClockTime) {
    const struct {
        DateTime day;
        std::array<double, 6> offsets;  // year, month, day, hour, minute, second
        const char16_t* result;
        const char* why;
    } cases[] = {
        {ComposeDate(2013, 2, 5), {0, 0, 0, 0, 0, 0}, u"Tuesday 5 of February 2013   02:07:09  PM", "no offset"},
        {ComposeDate(2013, 2, 5), {0, 0, 1, 0, 0, 0}, u"Wednesday 6 of February 2013   02:07:09  PM", "a day"},
        {ComposeDate(2013, 2, 5), {0, 0, -1, 24, 0, 0}, u"Tuesday 5 of February 2013   02:07:09  PM",
         "a day back, 24 hours on"},
        {ComposeDate(2013, 1, 31), {0, 1, 0, 0, 0, 0}, u"Thursday 28 of February 2013   02:07:09  PM",
         "a month clamps the day"},
        {ComposeDate(2012, 2, 29), {1, 1, 0, 0, 0, 0}, u"Thursday 28 of March 2013   02:07:09  PM",
         "the year is added before the month"},
        {ComposeDate(2013, 2, 5), {0, 0, 0, 0, 0, 60}, u"Tuesday 5 of February 2013   02:08:09  PM",
         "60 seconds"},
        {ComposeDate(2013, 2, 5), {0, 0, 0, 0, 1, 0}, u"Tuesday 5 of February 2013   02:08:09  PM", "one minute"},
        {ComposeDate(2013, 2, 5), {0, 0, 0, -15, 0, 0}, u"Monday 4 of February 2013   11:07:09  PM",
         "back across midnight"},
        {ComposeDate(2013, 2, 5), {0, 0, 0, -14, 0, 0}, u"Tuesday 5 of February 2013   12:07:09  AM",
         "the first hour shows as 12 AM"},
        {ComposeDate(2013, 2, 5), {0, 0, 0, -2, -7, 0}, u"Tuesday 5 of February 2013   12:00:09  PM",
         "noon is PM"},
        {ComposeDate(2013, 2, 5), {0, 0, 1.9, 0, 0, 0}, u"Wednesday 6 of February 2013   02:07:09  PM",
         "1.9 days count as 1"},
        {ComposeDate(2013, 2, 5), {0, 0, -1.9, 0, 0, 0}, u"Monday 4 of February 2013   02:07:09  PM",
         "-1.9 days count as -1"},
        {ComposeDate(2013, 2, 5), {0.99, 0, 0, 0, 0, -59.5}, u"Tuesday 5 of February 2013   02:06:10  PM",
         "fractions of years and seconds are dropped"},
        {ComposeDate(9999, 12, 31), {0, 0, 1, 0, 0, 0}, u"Saturday 1 of January 10000   02:07:09  PM",
         "the elapsed steps do not check the upper end"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        f().Calendar2->setValue(c.day + 0.75);  // the calendar's own time of day is not used
        setOffsets(c.offsets);
        // Moving Calendar2 does not recalculate, and a box set to the value it already holds
        // raises nothing. The row without offsets may therefore change no box at all, and this
        // direct call brings its result up to date.
        services::RunHandler([this] { app::sbSubAddChange(f()); });  // as entering the tab does
        EXPECT_EQ(addSub(), c.result);
    }
    // Only the main calendar following Calendar2 into 9999 fails: the year refresh cannot
    // compose next year's New Year.
    EXPECT_EQ(shown, (Lines{u"Invalid argument to date encode."}));
    // The fields show the clock's own time, untouched by the offsets that moved the time in the
    // results.
    EXPECT_EQ(clockFields(), (Lines{u"14", u"07", u"09"}));
}

// The result keeps the day it was calculated from, 5 February 2013 plus one, until an offset
// changes or the tab is entered again.
TEST_F(CalculationsTest, ChangingTheCalendarAloneKeepsTheResult) {
    f().Calendar2->setValue(ComposeDate(2013, 2, 5));
    f().sbsaDay->setValue(1);
    f().Calendar2->setValue(ComposeDate(2014, 3, 1));
    EXPECT_EQ(addSub(), u"Wednesday 6 of February 2013   02:07:09  PM");
}

TEST_F(CalculationsTest, AFailedOffsetKeepsTheResultButShowsTheNewClock) {
    f().Calendar2->setValue(ComposeDate(2013, 2, 5));
    f().sbsaDay->setValue(1);
    const std::u16string before = addSub();
    // The next offset change reads this clock. The year 2013 + 9999 = 12012 cannot be encoded, yet
    // the fields already show 15:00:00, so they are filled in even though the calculation fails.
    clockReading = {2013, 2, 5, 15, 0, 0, 0};
    f().sbsaYear->setValue(9999);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], u"Invalid argument to date encode.");
    EXPECT_EQ(addSub(), before);
    EXPECT_EQ(clockFields(), (Lines{u"15", u"00", u"00"}));

    f().sbsaYear->setValue(9998);  // a box held at a failing value fails at every change
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(addSub(), before);

    // The single message counted at the end covers all steps from here, so returning the year to 0
    // and stepping back 4 days must both succeed. 5 January 0001 less 4 days is the first valid
    // day, and less 5 falls before it.
    shown.clear();
    f().sbsaYear->setValue(0);
    f().Calendar2->setValue(ComposeDate(1, 1, 5));
    f().sbsaDay->setValue(-4);
    EXPECT_EQ(addSub(), u"Monday 1 of January 0001   03:00:00  PM");
    f().sbsaDay->setValue(-5);
    EXPECT_EQ(shown.size(), 1u) << "a day step before 1 January 0001";
    EXPECT_EQ(addSub(), u"Monday 1 of January 0001   03:00:00  PM");
}

TEST_F(CalculationsTest, ClockFieldsAlwaysShowTwoDigits) {
    // The boxes start at 1: a clock at 01:01:01 sets each to the value it holds, raising nothing.
    clockReading = {2013, 2, 5, 1, 1, 1, 0};
    EXPECT_EQ(clockFields(), (Lines{u"1", u"1", u"1"}));
    // Any offset change refreshes the clock fields. Their values stay 1 here, so the padding
    // cannot depend on a value change.
    f().sbsaDay->setValue(1);
    EXPECT_EQ(clockFields(), (Lines{u"01", u"01", u"01"}));

    const struct {
        const char* text;
        const char16_t* shown;
    } cases[] = {{"7", u"07"}, {"15", u"15"}, {"0", u"00"}, {"007", u"07"}};
    // Text set directly is brought to two digits as well: "7" gains a zero and "007" loses one.
    for (const auto& c : cases) {
        f().nbMin->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(services::u16(f().nbMin->text()), c.shown) << c.text;
    }
    // With the whole text selected, the typed 5 replaces it instead of joining the digits already
    // there.
    f().nbSec->selectAll();
    QTest::keyClicks(f().nbSec, QStringLiteral("5"));
    EXPECT_EQ(services::u16(f().nbSec->text()), u"05");
    EXPECT_EQ(f().nbSec->value(), 5);
}

}  // namespace
