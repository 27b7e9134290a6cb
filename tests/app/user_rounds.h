#pragma once
// The rounds of user events the soak test drives the real window through, for every test that
// drives the same events: typed and refused years, calendar picks, every date format and custom
// patterns, tab changes with the fly-in, clock ticks across midnight, Go, Find, offsets, times,
// the scale. After each event afterEvent() runs, with the kind of event.

#include <QComboBox>
#include <QMetaObject>
#include <QTabBar>
#include <QToolButton>

#include <array>
#include <string>
#include <vector>

#include "datetime/date_time.h"
#include "tests/app/fixed_clock_window.h"

namespace quillory {

using Messages = std::vector<std::u16string>;

inline const std::u16string kNoInteger = u"'''' is not a valid integer value.";
inline const std::u16string kBadEncode = u"Invalid argument to date encode.";

// Patterns a user might try: plain, quoted, unterminated, repeated letters, none at all.
inline const char* const kPatterns[] = {
    "dd.mm.yyyy", "dddd d mmmm yyyy hh:nn:ss", "yy/m/d ampm", "\"week\" ddd", "c", "ddddd tt",
    "\"open", "zzzz mmmmmm yyyyy", "", "d/m/y h:n:s.zzz a/p",
};

struct UserRoundsTest : FixedClockWindowTest {
    int events = 0;

    // Runs after each event of the user's hands, and after each change the program makes.
    virtual void afterEvent(const char* /*kind*/) {}

    // --- The user's hands ---------------------------------------------------------------------

    void click(QWidget* widget, QPoint at = {}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, at);
        ++events;
        afterEvent("click");
    }
    void key(QWidget* widget, Qt::Key k, int times = 1) {
        for (int i = 0; i < times; ++i) {
            QTest::keyClick(widget, k);
            ++events;
            afterEvent("key");
        }
    }
    // Replaces a box's text keystroke by keystroke.
    void type(QWidget* widget, const char* text) {
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Backspace);
        events += 2;
        afterEvent("select all and delete");
        for (const QChar c : QString::fromUtf8(text)) {
            QTest::keyClicks(widget, QString(c));
            ++events;
            afterEvent("type");
        }
    }
    // The program sets a control, as the test's own steps do.
    template <class Set>
    void set(Set change) {
        change();
        afterEvent("program");
    }
    void showTab(const char* caption) {
        QTabBar* bar = f().TabControl1->tabBar();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == QLatin1String(caption)) click(bar, bar->tabRect(i).center());
        }
    }
    static QTableView* dayGrid(controls::MonthCalendar* calendar) {
        return calendar->grid()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
    }
    // A cell of the day grid (row 0 holds the day names; a column may hold week numbers).
    void pickCell(controls::MonthCalendar* calendar, int row, int column) {
        QTableView* view = dayGrid(calendar);
        click(view->viewport(), view->visualRect(view->model()->index(row, column)).center());
    }
    void calendarButton(controls::MonthCalendar* calendar, const char* name) {
        click(calendar->findChild<QToolButton*>(QLatin1String(name)));
    }
    void calendarKey(controls::MonthCalendar* calendar, Qt::Key k) {
        key(dayGrid(calendar), k);
    }
    // Picks an entry of a closed list with the keyboard, which raises the list's activation.
    void choose(QComboBox* box, int index) {
        key(box, Qt::Key_Home);
        key(box, Qt::Key_Down, index);
    }
    void tick() {
        QMetaObject::invokeMethod(f().Timer1, "timeout");
        ++events;
        afterEvent("tick");
    }

    // --- One round: every kind of event, in the order a user might make them ----------------

    // The clock passes midnight into a day that moves on by a month and a bit each round.
    void tickAcrossMidnight(int round) {
        const DateParts day = SplitDate(ComposeDate(2013, 2, 5) + 33.0 * round);
        clockReading = {day.year, day.month, day.day, 23, 59, 58, 500};
        tick();
        clockReading.second = 59;
        tick();
        const DateParts next = SplitDate(ComposeDate(day.year, day.month, day.day) + 1);
        clockReading = {next.year, next.month, next.day, 0, 0, 0, 500};
        tick();
        clockReading.second = 1;
        tick();
    }

    // Years typed and stepped, refused ones, 29 February into a common year, and the two that fail.
    void changeYears(Messages& expected) {
        type(f().spYear, "2013");
        key(f().spYear, Qt::Key_Up, 3);
        key(f().spYear, Qt::Key_Down, 2);
        type(f().spYear, "1628");  // refused: nothing happens
        type(f().spYear, "");
        key(f().cbLeapYear, Qt::Key_Space);
        expected.push_back(kNoInteger);
        set([this] { f().Calendar1->setValue(ComposeDate(2012, 2, 29)); });  // set up as a pick would
        type(f().spYear, "2013");  // 29 February into a common year: the 28th
        set([this] { f().Calendar1->setValue(ComposeDate(2013, 2, 5)); });
        type(f().spYear, "9999");  // next year's holidays lie beyond the last year
        expected.push_back(kBadEncode);
        type(f().spYear, "2013");
    }

    void pickOnCalendar(controls::MonthCalendar* calendar, int round) {
        pickCell(calendar, 1 + round % 6, 1 + round % 7);
        pickCell(calendar, 6 - round % 5, 7 - round % 6);
        calendarKey(calendar, Qt::Key_Right);
        calendarKey(calendar, Qt::Key_PageDown);
        calendarButton(calendar, "nextMonth");
        calendarButton(calendar, "prevMonth");
        calendarButton(calendar, "prevMonth");
        click(calendar->todayButton());
    }

    // Every entry of the format list, every pattern committed as the custom entry, every first
    // day of the week, the week numbers off and on.
    void changeFormats() {
        key(f().cbDateFormat, Qt::Key_Home);
        key(f().cbDateFormat, Qt::Key_Down, kCustomFormatIndex);
        for (const char* pattern : kPatterns) {
            type(f().ceCustomFormat, pattern);
            key(f().ceCustomFormat, Qt::Key_Return);
        }
        click(f().ceCustomFormat->clearButton());
        key(f().cbDateFormat, Qt::Key_Home);
        key(f().ceDayofWeek, Qt::Key_Home);
        key(f().ceDayofWeek, Qt::Key_Down, 8);
        key(f().cbweekNumbers, Qt::Key_Space, 2);
    }

    void goOnRangeCalcs(Messages& expected) {
        const std::array<controls::SpinBox*, 6> start = {f().sbStartYr, f().sbStartMth, f().sbStartDay,
                                                         f().sbStartHr, f().sbStartMin, f().sbStartSec};
        const std::array<controls::SpinBox*, 6> end = {f().sbEndYr, f().sbEndMth, f().sbEndDay,
                                                       f().SbEndHr, f().sbEndMin, f().sbEndSec};
        const char* const startTexts[] = {"2000", "2", "29", "6", "30", "15"};
        const char* const endTexts[] = {"2013", "5", "3", "1", "2", "3"};
        for (int i = 0; i < 6; ++i) type(start[i], startTexts[i]);
        for (int i = 0; i < 6; ++i) type(end[i], endTexts[i]);
        click(f().Button1);
        key(f().sbEndDay, Qt::Key_Up, 2);
        click(f().Button1);
        type(f().sbStartYr, "2014");  // 29 February of a common year
        click(f().Button1);
        expected.push_back(u"'2014/2/29 6:30:15.0' is not a valid date and time.");
        type(f().sbStartDay, "28");  // after the end
        click(f().Button1);
        expected.push_back(u"StartDate must be before the End Date");
        key(f().rbNowStart, Qt::Key_Space);
        key(f().rbNowEnd, Qt::Key_Space);
        click(f().Button1);
    }

    void workOnCalculations(Messages& expected, int round) {
        pickOnCalendar(f().Calendar2, round + 3);
        key(f().sbsaDay, Qt::Key_Up, 2);
        key(f().sbsaHour, Qt::Key_Down, 3);
        type(f().sbsaMonth, "-14");
        set([this] { f().sbsaYear->setValue(9999); });  // beyond the last year
        expected.push_back(kBadEncode);
        set([this] { f().sbsaYear->setValue(0); });
        key(f().nbHour, Qt::Key_Up);
        for (int day = 0; day < 7; ++day) {
            choose(f().cbNum, day % 6);
            choose(f().cbDay, day);
            click(f().btnFind);
        }
        type(f().spYear, "");
        click(f().btnFind);
        expected.push_back(kNoInteger);
        type(f().spYear, "2013");
    }

    void workOnTime(Messages& expected) {
        const struct {
            const char* start[3];
            const char* end[3];
        } spans[] = {{{"10", "0", "0"}, {"12", "5", "7"}}, {{"10", "0", "0"}, {"9", "59", "59"}}};
        for (const auto& span : spans) {
            type(f().HrStart, span.start[0]);
            type(f().MinStart, span.start[1]);
            type(f().SecStart, span.start[2]);
            type(f().HrEnd, span.end[0]);
            type(f().MinEnd, span.end[1]);
            type(f().SecEnd, span.end[2]);
            click(f().btnTimeGo);
        }
        expected.push_back(u"Start Time must be before the End Time");
        key(f().MinEnd, Qt::Key_Up, 2);
    }

    // Through the whole range by the keys; the round goes on at 80%.
    void changeScale() {
        key(f().ScaleTrack, Qt::Key_Home);
        key(f().ScaleTrack, Qt::Key_Right, 15);
        key(f().ScaleTrack, Qt::Key_Left, 12);
    }

    // Returns the messages the round should have shown, in their order.
    Messages runRound(int round) {
        Messages expected;
        tickAcrossMidnight(round);
        changeScale();
        showTab("Date");
        changeYears(expected);
        pickOnCalendar(f().Calendar1, round);
        showTab(" Standards");
        showTab("Dates");
        showTab("Range Calcs");
        goOnRangeCalcs(expected);
        showTab("Calculations");
        workOnCalculations(expected, round);
        showTab("Time");
        workOnTime(expected);
        showTab("Settings");
        changeFormats();
        set([this] { f().ScaleTrack->setValue(1.0); });
        tick();
        return expected;
    }

};

}  // namespace quillory
