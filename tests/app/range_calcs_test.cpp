// The "Range Calcs" tab: the sixteen outputs of "Go...", the order and date checks, the boxes'
// fractions and the "Now" buttons.
#include "app/handlers/handlers.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "services/text.h"
#include "services/user_locale.h"

using namespace quillory;
using app::Form;

namespace {


// Fields are doubles because the boxes hold doubles, which lets a test enter 2013.99 as a year.
// Their order is that of startBoxes() and endBoxes(), and set() relies on it.
struct Moment {
    double year, month, day, hour, minute, second;
};

struct RangeCalcsTest : FixedClockWindowTest {
    void SetUp() override {
        openWindow({2013, 2, 5, 10, 30, 15, 250});  // en_US: "," groups thousands, "." marks decimals
        f().cbDateFormat->setCurrentIndex(3);  // "dddd d of mmmm yyyy"
    }

    std::array<controls::SpinBox*, 6> startBoxes() {
        return {f().sbStartYr, f().sbStartMth, f().sbStartDay, f().sbStartHr, f().sbStartMin, f().sbStartSec};
    }
    std::array<controls::SpinBox*, 6> endBoxes() {
        return {f().sbEndYr, f().sbEndMth, f().sbEndDay, f().SbEndHr, f().sbEndMin, f().sbEndSec};
    }
    // Box i receives field i, so a box listed out of order would get the wrong part of the date
    // and nothing in the types would object.
    static void set(const std::array<controls::SpinBox*, 6>& boxes, const Moment& m) {
        const double fields[6] = {m.year, m.month, m.day, m.hour, m.minute, m.second};
        for (int i = 0; i < 6; ++i) boxes[i]->setValue(fields[i]);
    }
    static std::array<double, 6> values(const std::array<controls::SpinBox*, 6>& boxes) {
        std::array<double, 6> v{};
        for (int i = 0; i < 6; ++i) v[i] = boxes[i]->value();
        return v;
    }
    // Both sides are filled before the click, because the outputs are computed on the click from
    // what the boxes hold then. All twelve boxes are overwritten, so no input of an earlier case
    // carries over.
    void go(const Moment& start, const Moment& end) {
        set(startBoxes(), start);
        set(endBoxes(), end);
        f().Button1->click();
    }
    // Taking a pointer to member lets the tables of expected values name an output without a form;
    // it is resolved against the form that is open at the call.
    std::u16string text(QLineEdit* Form::*edit) { return services::u16((f().*edit)->text()); }
};

using Expected = std::vector<std::pair<QLineEdit* Form::*, const char16_t*>>;

// The fractional spans divide the 365 days by average lengths: 365 / 7 = 52.1429 weeks, 365 /
// 30.4375 = 11.9918 months, 365 / 365.25 = 0.9993 years. The "Between" counts drop the fraction,
// giving 11 months and 0 years, while the age goes by the calendar and gives a full year. Weekdays
// include both end days: 366 days are 52 weeks plus a Tuesday and a Wednesday, so 260 + 2 = 262.
TEST_F(RangeCalcsTest, EveryOutputOfOneRange) {
    go({2013, 1, 1, 0, 0, 0}, {2014, 1, 1, 0, 0, 0});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(services::u16(f().lblStartDate->text()), u"Tuesday 1 of January 2013");
    EXPECT_EQ(services::u16(f().lblEndDate->text()), u"Wednesday 1 of January 2014");
    EXPECT_EQ(text(&Form::edZodiac), u"Capricorn");
    const Expected expected = {
        {&Form::edDaysBetween, u"365"},     {&Form::edDaySpan, u"365"},          {&Form::edWeeksBetween, u"52"},
        {&Form::edWeekSpan, u"52.1429"},    {&Form::edMonthsBetween, u"11"},     {&Form::edMonthSpan, u"11.9918"},
        {&Form::edYearsBetween, u"0"},      {&Form::edYearSpan, u"0.9993"},      {&Form::edWeekDays, u"262"},
        {&Form::edHours, u"8,760"},         {&Form::edMinutes, u"525,600"},      {&Form::edSeconds, u"31,536,000"},
        {&Form::edAge, u"1 years  0 months  0 days 0 hours 0 minutes 0 seconds"},
    };
    for (const auto& [edit, want] : expected) EXPECT_EQ(text(edit), want);
}

// The 1850 rows rest on how moments before day 0 are stored: the day is negative and the time of
// day is added to its magnitude. From 20:00 to 04:00 the next day the values run from -(n +
// 0.8333) to -(n - 1 + 0.1667), a raw difference of 1.6667. That rounds to a day span of 2 and
// gives 1.6667 / 7 = 0.2381 weeks, although only 8 hours passed. The hours, whole days and age
// must come out right all the same.
TEST_F(RangeCalcsTest, RangesAndTheirCounts) {
    const struct {
        Moment start, end;
        // Lists only the outputs that matter to the row; the others go unchecked. The age of the
        // last row fits counting the largest unit first: 13 years from 29 February 2000 end on 28
        // February 2013, 2 months more on 28 April, 4 days more on 2 May at 06:30:15, and 18:31:48
        // is left until 3 May 01:02:03.
        Expected expected;
        const char* why;
    } cases[] = {
        {{2013, 1, 1, 12, 0, 0}, {2013, 1, 1, 12, 0, 0},
         {{&Form::edDaysBetween, u"0"}, {&Form::edDaySpan, u"0"}, {&Form::edWeekSpan, u"0.0000"},
          {&Form::edMonthSpan, u"0.0000"}, {&Form::edYearSpan, u"0.0000"}, {&Form::edSeconds, u"0"},
          {&Form::edWeekDays, u"1"}, {&Form::edAge, u"0 years  0 months  0 days 0 hours 0 minutes 0 seconds"}},
         "equal moments: every count zero, the one weekday counted"},
        {{2013, 1, 1, 10, 0, 0}, {2013, 1, 1, 9, 0, 0},
         {{&Form::edDaysBetween, u"0"}, {&Form::edHours, u"1"}, {&Form::edMinutes, u"60"}, {&Form::edSeconds, u"3,600"},
          {&Form::edAge, u"0 years  0 months  0 days 1 hours 0 minutes 0 seconds"}},
         "same day, start time after end time: the distance, the age included"},
        {{2013, 1, 1, 23, 0, 0}, {2013, 1, 2, 0, 0, 0},
         {{&Form::edDaysBetween, u"0"}, {&Form::edDaySpan, u"0"}, {&Form::edHours, u"1"}, {&Form::edWeekDays, u"2"},
          {&Form::edAge, u"0 years  0 months  0 days 1 hours 0 minutes 0 seconds"}},
         "one hour across midnight rounds down to no day"},
        {{2013, 1, 1, 0, 0, 0}, {2013, 1, 1, 23, 59, 0},
         {{&Form::edDaysBetween, u"0"}, {&Form::edDaySpan, u"1"}, {&Form::edMinutes, u"1,439"}},
         "23 hours 59 minutes: no whole day, a rounded span of one"},
        {{2012, 1, 1, 0, 0, 0}, {2013, 1, 1, 0, 0, 0},
         {{&Form::edDaysBetween, u"366"}, {&Form::edYearsBetween, u"1"}, {&Form::edYearSpan, u"1.0021"},
          {&Form::edAge, u"1 years  0 months  0 days 0 hours 0 minutes 0 seconds"}},
         "a leap year of 366 days"},
        {{1850, 1, 1, 20, 0, 0}, {1850, 1, 2, 4, 0, 0},
         {{&Form::edDaysBetween, u"0"}, {&Form::edHours, u"8"}, {&Form::edDaySpan, u"2"}, {&Form::edWeekSpan, u"0.2381"},
          {&Form::edAge, u"0 years  0 months  0 days 8 hours 0 minutes 0 seconds"}},
         "before day 0 the raw spans disagree with the whole counts"},
        {{1850, 1, 1, 9, 0, 0}, {1850, 1, 1, 10, 0, 0},
         {{&Form::edHours, u"1"}, {&Form::edAge, u"0 years  0 months  0 days 1 hours 0 minutes 0 seconds"}},
         "before day 0 a later time of day is a smaller value: the age still runs forward"},
        {{1850, 1, 1, 10, 0, 0}, {1850, 1, 1, 9, 0, 0},
         {{&Form::edHours, u"1"}, {&Form::edAge, u"0 years  0 months  0 days 1 hours 0 minutes 0 seconds"}},
         "before day 0, same day, start time after end time"},
        {{2000, 2, 29, 6, 30, 15}, {2013, 5, 3, 1, 2, 3},
         {{&Form::edAge, u"13 years  2 months  4 days 18 hours 31 minutes 48 seconds"}, {&Form::edYearsBetween, u"13"}},
         "every part of the age text"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        go(c.start, c.end);
        EXPECT_TRUE(shown.empty());
        for (const auto& [edit, want] : c.expected) EXPECT_EQ(text(edit), want);
    }
}

// The order check compares days, not times: a start on a later day is refused here, while a later
// time on the same day is accepted in RangesAndTheirCounts. Both sides must pass before any output
// is written, so even a valid start leaves its label alone when the end is bad.
TEST_F(RangeCalcsTest, RefusedInputsChangeNothing) {
    const struct {
        Moment start, end;
        const char16_t* message;
        const char* why;
    } cases[] = {
        {{2013, 1, 1, 0, 0, 0}, {2012, 12, 31, 23, 59, 59}, u"StartDate must be before the End Date",
         "start on a later day"},
        {{2013, 2, 30, 0, 0, 0}, {2013, 3, 1, 0, 0, 0}, u"'2013/2/30 0:0:0.0' is not a valid date and time.",
         "30 February"},
        {{0, 1, 1, 0, 0, 0}, {2013, 1, 1, 0, 0, 0}, u"'0/1/1 0:0:0.0' is not a valid date and time.", "year 0"},
        {{2013, 1, 1, 0, 0, 0}, {2013, 4, 31, 5, 6, 7}, u"'2013/4/31 5:6:7.0' is not a valid date and time.",
         "an invalid end"},
        {{2013, 2, 29, 0, 0, 0}, {2013, 4, 31, 0, 0, 0}, u"'2013/2/29 0:0:0.0' is not a valid date and time.",
         "both invalid: the start is composed first"},
    };
    // A valid range first gives the outputs known, non-empty contents; otherwise "unchanged" would
    // only compare empty fields.
    go({2013, 1, 1, 0, 0, 0}, {2013, 1, 2, 0, 0, 0});
    const QString startText = f().lblStartDate->text();
    const QString age = f().edAge->text();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // Cleared for each case, so that the size check below counts the messages of this click
        // alone.
        shown.clear();
        go(c.start, c.end);
        // Fatal, because shown[0] below would read past the end if no message came. With both
        // sides invalid it also proves that only the first one is reported.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0], c.message);
        EXPECT_EQ(f().lblStartDate->text(), startText);
        EXPECT_EQ(text(&Form::edDaysBetween), u"1");
        EXPECT_EQ(f().edAge->text(), age);
    }
}

// The end's 1.5 hours and 0.75 seconds become 1 and 0, so the range is exactly 3,600 seconds; with
// the half hour kept it would be 5,400.
TEST_F(RangeCalcsTest, FieldsTakeTheWholePartOfFractionalBoxes) {
    // Rounded, the start would be 2 February 2014 01:01:01, a later day than the end.
    go({2013.99, 1.99, 1.99, 0.99, 0.99, 0.99}, {2013, 1, 1, 1.5, 0, 0.75});
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(services::u16(f().lblStartDate->text()), u"Tuesday 1 of January 2013");
    EXPECT_EQ(text(&Form::edSeconds), u"3,600");
    EXPECT_EQ(text(&Form::edAge), u"0 years  0 months  0 days 1 hours 0 minutes 0 seconds");
}

TEST_F(RangeCalcsTest, NowFillsItsOwnSideOnlyAndStaysClear) {
    set(endBoxes(), {2020.5, 6, 7, 8, 9, 10});
    // Set after the window was opened, so the button has to read the clock when it is pressed. The
    // 999 milliseconds would show as second 16 if they were rounded rather than dropped.
    clockReading = {2013, 2, 5, 10, 30, 15, 999};
    f().rbNowStart->click();
    EXPECT_EQ(values(startBoxes()), (std::array<double, 6>{2013, 2, 5, 10, 30, 15}));
    // The half in 2020.5 would be lost if the press rewrote the end boxes, even with their own
    // whole values.
    EXPECT_EQ(values(endBoxes()), (std::array<double, 6>{2020.5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(f().rbNowStart->isChecked());
    EXPECT_TRUE(f().edDaysBetween->text().isEmpty()) << "nothing is computed until Go";

    clockReading = {2014, 12, 31, 23, 59, 58, 1};
    f().rbNowEnd->click();
    EXPECT_EQ(values(endBoxes()), (std::array<double, 6>{2014, 12, 31, 23, 59, 58}));
    EXPECT_EQ(values(startBoxes()), (std::array<double, 6>{2013, 2, 5, 10, 30, 15}));
    EXPECT_FALSE(f().rbNowEnd->isChecked());
    EXPECT_FALSE(f().rbNowStart->isChecked());
    EXPECT_TRUE(shown.empty());
}

// Seconds are cut off at each press, before the subtraction: 800 ms apart within one second
// measures 0, while 200 ms apart across a second's boundary measures 1.
TEST_F(RangeCalcsTest, NowThenNowThenGoMeasuresTheClockSecondsApart) {
    const struct {
        LocalClockReading first, second;
        const char16_t* seconds;
        const char* why;
    } cases[] = {
        {{2013, 2, 5, 10, 30, 15, 100}, {2013, 2, 5, 10, 30, 15, 900}, u"0", "both presses in one second"},
        {{2013, 2, 5, 10, 30, 15, 900}, {2013, 2, 5, 10, 30, 16, 100}, u"1", "the milliseconds are dropped"},
    };
    // The cases share one window, so the second also shows that the buttons work again after
    // earlier presses and a Go.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        clockReading = c.first;
        f().rbNowStart->click();
        clockReading = c.second;
        f().rbNowEnd->click();
        f().Button1->click();
        EXPECT_EQ(text(&Form::edSeconds), c.seconds);
        EXPECT_EQ(text(&Form::edDaysBetween), u"0");
    }
    EXPECT_TRUE(shown.empty());
}

}  // namespace
