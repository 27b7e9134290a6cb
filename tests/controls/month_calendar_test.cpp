// The month calendar: which actions keep the time of day and which set midnight, and exactly
// when value-changed and day-picked are raised.
#include "controls/month_calendar.h"

#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

#include "datetime/clock.h"

using namespace quillory;
using quillory::controls::MonthCalendar;

namespace {

// 5 February 2013, 10:30:15.250: both "now" and the value each case starts from.
LocalClockReading FixedNow() { return {2013, 2, 5, 10, 30, 15, 250}; }
// Must carry the same fields as FixedNow, since a new calendar is compared with this value down to
// the millisecond.
const DateTime kStart = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);
// The time of day as a fraction of a day, to be added to a bare date where a row expects the time
// to be kept. A row that expects midnight leaves it out.
const DateTime kTimeOfDay = ComposeTime(10, 30, 15, 250);

// The grid's inner view is reached by the object name that Qt gives it. Clicks and keys have to go
// to this view, as it is what handles them.
QTableView* DayGrid(MonthCalendar& c) {
    return c.grid()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// Clicks the grid cell `rows` below the selected day's cell.
void ClickBelowSelected(MonthCalendar& c, int rows) {
    QTableView* view = DayGrid(c);
    // The column, and with it the weekday, stays the same, so one row down is seven days later:
    // from 5 February to 12 February. Zero rows gives the selected cell itself.
    const QModelIndex cell = view->currentIndex().siblingAtRow(view->currentIndex().row() + rows);
    // visualRect answers in the coordinates of the viewport, so the click goes to the viewport and
    // not to the view around it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
}

// Sets the clock before the test body builds a calendar, because the calendar reads the moment at
// its creation and "today" must be known too. The source is taken back after each test, so the
// fixed time does not leak into others.
struct MonthCalendarTest : ::testing::Test {
    void SetUp() override { SetClockSource(FixedNow); }
    void TearDown() override { SetClockSource(nullptr); }
};

}  // namespace

TEST_F(MonthCalendarTest, EachActionKeepsTheTimeOfDayOrSetsMidnight) {
    // Each row counts changes and picks apart, because either can come without the other: the
    // month arrows change the value without a pick, and the today button on today's date picks
    // without a change. Before day 0 the fraction is subtracted, so 29 December 1899 less 0.25 and
    // 25 December 1899 less 0.25 have the same time of day.
    const struct {
        DateTime from;
        void (*act)(MonthCalendar&);
        DateTime expected;
        int changes;
        int picks;
        const char* why;
    } cases[] = {
        {kStart, [](MonthCalendar& c) { c.setDate(ComposeDate(2020, 7, 9)); }, ComposeDate(2020, 7, 9) + kTimeOfDay, 1,
         0, "the program's date setter keeps the time"},
        {kStart, [](MonthCalendar& c) { c.setDate(ComposeDate(2013, 2, 5) + 0.75); }, kStart, 0, 0,
         "the setter takes only the day: no change"},
        {kStart, [](MonthCalendar& c) { c.setValue(ComposeDateTime(1999, 12, 31, 23, 59, 59, 0)); },
         ComposeDateTime(1999, 12, 31, 23, 59, 59, 0), 1, 0, "the full value"},
        {kStart, [](MonthCalendar& c) { c.setValue(kStart); }, kStart, 0, 0, "the same value raises nothing"},
        {ComposeDate(1899, 12, 29) - 0.25, [](MonthCalendar& c) { c.setDate(ComposeDate(1899, 12, 25)); },
         ComposeDate(1899, 12, 25) - 0.25, 1, 0, "before day 0 the time of day is the absolute fraction"},
        {kStart, [](MonthCalendar& c) { c.findChild<QToolButton*>(QStringLiteral("nextMonth"))->click(); },
         ComposeDate(2013, 3, 5) + kTimeOfDay, 1, 0, "the month arrows keep the time"},
        {ComposeDate(2013, 3, 31) + 0.5,
         [](MonthCalendar& c) { c.findChild<QToolButton*>(QStringLiteral("prevMonth"))->click(); },
         ComposeDate(2013, 2, 28) + 0.5, 1, 0, "the day is cut to the shorter month"},
        {kStart, [](MonthCalendar& c) { c.findChild<QMenu*>(QStringLiteral("monthMenu"))->actions()[5]->trigger(); },
         ComposeDate(2013, 6, 5), 1, 0, "picking a month sets midnight"},
        {kStart,
         [](MonthCalendar& c) {
             auto* year = c.findChild<QSpinBox*>(QStringLiteral("yearEdit"));
             // With the old year selected, the first digit replaces it instead of being added to
             // it.
             year->selectAll();
             QTest::keyClicks(year, QStringLiteral("2016"));
             // Return enters the year. The row allows one change in all, so the four digits must
             // not each raise their own.
             QTest::keyClick(year, Qt::Key_Return);
         },
         ComposeDate(2016, 2, 5), 1, 0, "picking a year sets midnight, once the year is entered"},
        {ComposeDate(2000, 1, 1) + 0.25, [](MonthCalendar& c) { c.todayButton()->click(); },
         ComposeDate(2013, 2, 5) + 0.25, 1, 1, "the today button keeps the time"},
        {ComposeDate(2013, 2, 5) + 0.25, [](MonthCalendar& c) { c.todayButton()->click(); },
         ComposeDate(2013, 2, 5) + 0.25, 0, 1, "the today button picks even without a change"},
        {kStart, [](MonthCalendar& c) { ClickBelowSelected(c, 1); }, ComposeDate(2013, 2, 12), 1, 1,
         "picking another day sets midnight"},
        {kStart, [](MonthCalendar& c) { ClickBelowSelected(c, 0); }, ComposeDate(2013, 2, 5), 1, 1,
         "picking the same day sets its midnight"},
        {ComposeDate(2013, 2, 5), [](MonthCalendar& c) { ClickBelowSelected(c, 0); }, ComposeDate(2013, 2, 5), 0, 1,
         "picking the value's own day at midnight is still a pick"},
        {kStart, [](MonthCalendar& c) { QTest::keyClick(DayGrid(c), Qt::Key_Right); }, ComposeDate(2013, 2, 6), 1, 0,
         "moving the selection by key sets midnight"},
        {kStart,
         [](MonthCalendar& c) {
             c.setWeekNumbersShown(false);
             c.setFirstDayOfWeek(Qt::Wednesday);
         },
         kStart, 0, 0, "the options change no value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        MonthCalendar calendar;
        // The grid needs a size and has to be shown, so that its cells are laid out where the
        // click helper aims.
        calendar.resize(300, 220);
        calendar.show();
        // Set before the spies exist: the calendar begins at the fixed moment, and going from
        // there to the row's start may itself raise a change.
        calendar.setValue(c.from);
        QSignalSpy changes(&calendar, &MonthCalendar::valueChanged);
        QSignalSpy picks(&calendar, &MonthCalendar::dayPicked);
        c.act(calendar);
        EXPECT_EQ(calendar.value(), c.expected);
        EXPECT_EQ(changes.count(), c.changes);
        EXPECT_EQ(picks.count(), c.picks);
        // The grid shows the value's day.
        const DateParts shown = SplitDate(calendar.value());
        // The selected date has no time, so only year, month and day are compared. This runs for
        // every row, so the grid and the value must agree whichever of the two the action moved
        // first.
        EXPECT_EQ(calendar.grid()->selectedDate(), QDate(shown.year, shown.month, shown.day));
    }
}

TEST_F(MonthCalendarTest, AValueChangeIsRaisedBeforeThePick) {
    MonthCalendar calendar;
    calendar.resize(300, 220);
    calendar.show();
    calendar.setValue(kStart);
    // One list shared by both handlers. Two spies would give the counts but not which signal came
    // first.
    std::vector<const char*> order;
    QObject::connect(&calendar, &MonthCalendar::valueChanged, [&] { order.push_back("changed"); });
    QObject::connect(&calendar, &MonthCalendar::dayPicked, [&] { order.push_back("picked"); });
    // The cell below is another day, so this one click raises both signals.
    ClickBelowSelected(calendar, 1);
    EXPECT_EQ(order, (std::vector<const char*>{"changed", "picked"}));
}

TEST_F(MonthCalendarTest, StartsAtTheMomentOfItsCreation) {
    const MonthCalendar calendar;
    // Equal to the full fixed reading, time included, so a new calendar does not begin at
    // midnight.
    EXPECT_EQ(calendar.value(), kStart);
}

TEST_F(MonthCalendarTest, TheMonthArrowsStopAtTheEndsOfTheRange) {
    MonthCalendar calendar;
    // Noon on the last day: a step forward would leave the year 9999, whatever the time of day.
    calendar.setValue(ComposeDate(9999, 12, 31) + 0.5);
    EXPECT_FALSE(calendar.findChild<QToolButton*>(QStringLiteral("nextMonth"))->isEnabled());
    calendar.setValue(ComposeDate(1, 1, 1));
    EXPECT_FALSE(calendar.findChild<QToolButton*>(QStringLiteral("prevMonth"))->isEnabled());
    // Next was disabled a moment ago at the upper end, so this also shows that leaving an end
    // enables the arrow again.
    EXPECT_TRUE(calendar.findChild<QToolButton*>(QStringLiteral("nextMonth"))->isEnabled());
}

TEST_F(MonthCalendarTest, ShowsWeekNumbersOnDemandAndTakesTheFirstDayOfTheWeek) {
    MonthCalendar calendar;
    // Both states are set outright, off and then on, so the test does not rest on the state a new
    // calendar has.
    calendar.setWeekNumbersShown(false);
    EXPECT_EQ(calendar.grid()->verticalHeaderFormat(), QCalendarWidget::NoVerticalHeader);
    calendar.setWeekNumbersShown(true);
    EXPECT_EQ(calendar.grid()->verticalHeaderFormat(), QCalendarWidget::ISOWeekNumbers);

    // Monday goes first so that the empty option has something to undo; if it were ignored, Monday
    // would still be there.
    calendar.setFirstDayOfWeek(Qt::Monday);
    EXPECT_EQ(calendar.grid()->firstDayOfWeek(), Qt::Monday);
    calendar.setFirstDayOfWeek(std::nullopt);  // the locale decides: en_US starts on Sunday
    EXPECT_EQ(calendar.grid()->firstDayOfWeek(), Qt::Sunday);
}
