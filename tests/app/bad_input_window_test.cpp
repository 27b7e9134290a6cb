// Bad input through the window, end to end: every way the user can make the window show a
// message, driven through the controls (typing, clicks, arrow keys). Each shows its exact text
// exactly once, the fields that the failing pass did not reach keep their texts, and a valid
// action afterwards gives the right output.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QMessageBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <ctime>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/app/fixed_clock_window.h"
#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "services/text.h"


using namespace quillory;
using app::Form;

namespace {

// What every named control shows: edit and label texts, check marks, memo lines, list
// selections and calendar values. The status-bar clock is left out: it ticks on its own.
using Snapshot = std::map<QString, QString>;

// Builds the snapshot that both checks of a case rest on: one state string per named control. Two
// searches are joined because neither root holds every control. Controls without a state worth
// comparing, such as plain push buttons, are left out rather than stored empty.
Snapshot Take(Form& form) {
    Snapshot s;
    // The tab area is not the window's child: the scale view shows it through a proxy item.
    QList<QWidget*> widgets = form.Form1->findChildren<QWidget*>();
    widgets += form.ControlRoot->findChildren<QWidget*>();
    for (QWidget* w : widgets) {
        const QString name = w->objectName();
        // Unnamed widgets have no key to be compared by. Qt gives its own inner widgets names
        // starting with "qt_", the same in every spin box, so taking them in would make the
        // duplicate check below fail.
        if (name.isEmpty() || name.startsWith(u"qt_") || name == u"lblDateTime") continue;
        // Inner parts of a calendar or spin box are shown by their owner.
        if (qobject_cast<controls::MonthCalendar*>(w->parentWidget())) continue;
        QString state;
        // A chain of casts picks the reading by the control's real type. A widget is recorded
        // under the first type that fits, so a new kind of control needs its own branch here, or
        // its changes go unseen.
        if (auto* c = qobject_cast<controls::MonthCalendar*>(w)) {
            // Seventeen significant digits tell any two different doubles apart, so a calendar
            // value that moves only by its time of day still counts as changed.
            state = QString::number(c->value(), 'g', 17);
        } else if (auto* b = qobject_cast<QAbstractSpinBox*>(w)) {
            state = b->text();
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            state = e->text();
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            state = l->text();
        } else if (auto* m = qobject_cast<controls::Memo*>(w)) {
            state = m->toPlainText();
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            // Index and text are both kept: picking another entry with the same text shows up, and
            // so does a new text at the same index.
            state = QString::number(box->currentIndex()) + u':' + box->currentText();
        } else if (auto* button = qobject_cast<QAbstractButton*>(w); button && button->isCheckable()) {
            // Only checkable buttons reach this branch. The condition after the semicolon sends
            // the others on to the final else, which skips them.
            state = button->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
        } else {
            continue;
        }
        // emplace() does not overwrite: a second control of the same name leaves the first state
        // in place and fails the test here, since one name could then no longer stand for one
        // control.
        EXPECT_TRUE(s.emplace(name, state).second) << "two controls named " << name.toStdString();
    }
    return s;
}

// Returns the names whose state differs between two snapshots. The loop runs over the later one,
// so a control that appears in between counts as changed, while one that disappears is not
// reported.
std::set<QString> Changed(const Snapshot& before, const Snapshot& after) {
    std::set<QString> changed;
    for (const auto& [name, state] : after) {
        const auto old = before.find(name);
        if (old == before.end() || old->second != state) changed.insert(name);
    }
    return changed;
}

// Fixture for both tests. The message callback given to the window appends to `shown`, the steps
// of a case drive the window through the helpers below, and the test body then compares `shown`
// and the snapshots with what the case expects.
struct BadInputWindowTest : FixedClockWindowTest {
    // Read when the fixture is constructed, before any case sets TZ, so it holds the suite's own
    // zone. Cases with a null zone go back to it.
    QByteArray savedZone = qgetenv("TZ");

    void SetUp() override {}  // each case opens its own window
    // The zone and the user's locale belong to the whole process, not to the window. Both are put
    // back here so that a case run in São Paulo or in German does not colour the tests that
    // follow.
    void TearDown() override {
        FixedClockWindowTest::TearDown();
        useZone(savedZone);
        services::InstallUserLocale();
    }
    // Both calls are needed, in this order: the C library keeps the zone it last read, and tzset()
    // makes it read the new TZ value.
    static void useZone(const QByteArray& zone) {
        qputenv("TZ", zone);
        tzset();
    }
    // Opens a fresh window for one case, so no case depends on what an earlier one left behind.
    // Zone, clock and locale are set before the window is built, so that its first fill already
    // uses them.
    void open(const char* zone, LocalClockReading clock = FixedNow(), bool flyIn = false,
              const char* locale = nullptr) {
        // The old window goes first. Assigning a new one over it would build the second window
        // while the first was still alive, and the first would also live through the change of
        // zone.
        window.reset();
        useZone(zone ? QByteArray(zone) : savedZone);
        if (locale) {
            clockReading = clock;
            // This lambda captures nothing, so it reads `clockReading` at each call. The
            // assignment above therefore has to come before anything asks for the time.
            SetClockSource([] { return clockReading; });
            services::InstallUserLocale(QLocale(QString::fromLatin1(locale)));
            // The callback takes the place of the modal box: messages land in `shown` and the step
            // runs on without anyone having to close a dialog.
            window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
        } else {
            openWindow(clock);
        }
        // Unless asked for, tab changes come at once, without the 2-second fly-in.
        if (!flyIn) QTest::mouseClick(f().cbAnimate, Qt::LeftButton);
        // The click above is a toggle, so it turns the fly-in off only if a new window starts with
        // it on. This check proves the start state for both kinds of case.
        ASSERT_EQ(f().cbAnimate->isChecked(), flyIn);
        // Whatever was shown while the window opened does not belong to the case.
        shown.clear();
    }
    // Reads one control through a full snapshot, so an expected text is compared in the same form
    // as the snapshots: "checked" or "clear" for a mark, "index:text" for a list. A name that no
    // control has gives an empty string.
    QString text(const char* name) { return Take(f())[QString::fromLatin1(name)]; }

    // The user's ways in.
    static void retype(QAbstractSpinBox* box, const char* keys) { Retype(box, keys); }
    // Selects the text and types over it: a box held at a failing value fails no more on the way.
    static void typeOver(QAbstractSpinBox* box, const char* keys) {
        // With everything selected, the first key replaces the whole old text. Going from 9999 to
        // 1, the box never passes through 999 or 99 and is never empty in between.
        box->selectAll();
        QTest::keyClicks(box, QString::fromLatin1(keys));
    }
    void typeYear(const char* keys) { retype(f().spYear, keys); }
    // Looks the tab up by its exact caption and clicks the middle of it, as a user would. An
    // unknown caption is reported as a failure, but the step goes on with whatever tab is showing.
    void clickTab(const char* caption) {
        auto* bar = f().TabControl1->findChild<QTabBar*>();
        for (int i = 0; i < bar->count(); ++i) {
            if (bar->tabText(i) == QLatin1String(caption)) {
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
                return;
            }
        }
        ADD_FAILURE() << "no tab " << caption;
    }
    // Clicks a day of the month the calendar shows.
    static void clickDay(controls::MonthCalendar* calendar, int day) { ClickDay(calendar, day); }
    static void pressInGrid(controls::MonthCalendar* calendar, Qt::Key key) { QTest::keyClick(DayGrid(calendar), key); }
    // Goes forward one month per click on the calendar's own button. Eight clicks from February
    // 2013 reach October 2013, the month in which São Paulo skips a midnight.
    static void clickMonths(controls::MonthCalendar* calendar, int months) {
        auto* next = calendar->findChild<QToolButton*>(QStringLiteral("nextMonth"));
        for (int i = 0; i < months; ++i) QTest::mouseClick(next, Qt::LeftButton);
    }
    // Types the pattern key by key and ends it with Return. The entry needs the focus first, and
    // the custom choice in the format list comes before this call in the cases below.
    void typeCustomPattern(const char* keys) {
        f().ceCustomFormat->setFocus();
        QTest::keyClicks(f().ceCustomFormat, QString::fromUtf8(keys));
        QTest::keyClick(f().ceCustomFormat, Qt::Key_Return);
    }
    // The custom entry, chosen from the closed list with the keyboard.
    void chooseCustomFormat() { QTest::keyClick(f().cbDateFormat, Qt::Key_End); }
    // Leaves the tab with a valid result computed. fillRange(1) gives 1 to 5 February 2013, four
    // days; fillRange(2) gives three. Because the result fields are filled, a failing click
    // afterwards can be seen to leave them alone.
    void fillRange(int startDay) {
        clickTab("Range Calcs");  // both sides take the calendar's 5 February 2013
        retype(f().sbStartDay, std::to_string(startDay).c_str());
        QTest::mouseClick(f().Button1, Qt::LeftButton);
    }
};

using Step = void (*)(BadInputWindowTest&);

// One control's name and the exact UTF-8 text it must show, in the form text() returns.
struct Expect {
    const char* field;
    const char* text;
};

// One row of the table. The steps are plain function pointers, so their lambdas cannot capture
// anything and reach the window only through the fixture passed in. `prepare` may be null, but
// `recover` is called without a check, so a row with nothing to do there passes an empty lambda.
struct Case {
    const char* why;
    const char* zone;  // TZ for the window, or nullptr for the suite's
    Step prepare;      // brings the window to where the bad input is made
    Step act;          // the bad input
    const char16_t* message;  // as the user reads it; nullptr: none is shown
    // The controls the bad input changes. Unless only those listed in `keeps` are to be
    // checked, every other control keeps what it showed.
    std::vector<const char*> changes;
    // An empty list is the strict form: nothing outside `changes` may differ, and with both lists
    // empty nothing at all may. A single name here switches the row to the loose form, in which
    // only the listed controls are checked.
    std::vector<const char*> keeps;
    Step recover;  // a valid action afterwards (or nothing, to read what a valid extreme showed) ...
    std::vector<Expect> recovered;  // ... and what it shows
    // The members from here on have defaults and most rows leave them out. They are filled by
    // position, so a row that sets the locale must also write out the clock and the fly-in flag.
    LocalClockReading clock = FixedNow();
    bool flyIn = false;  // tab changes run the fly-in
    const char* locale = nullptr;  // the user's locale, when not the suite's
};

// Unless a row brings its own clock, its texts rest on the fixed moment, Tuesday 5 February 2013,
// 10:30:15. Changing that moment means working out nearly every expected text again.
const Case kCases[] = {
    // The year box and the year refresh.
    {"year 9999 with the calendar past New Year: next year's New Year cannot be made", nullptr, nullptr,
     [](BadInputWindowTest& t) { t.typeYear("9999"); }, u"Invalid argument to date encode.",
     // The calendars moved, and the nested pass wrote up to New Year before it failed.
     {"spYear", "Calendar1", "Calendar2", "edRoman", "memNxt", "edNewYears"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2014"); },
     {{"edNewYears", "Wednesday 1 of January 2014"}, {"memNxt", "New Years:  Thursday 1 of January 2015"}}},
    {"the calendar's own year field at 9999: the box follows and the year refresh fails once", nullptr, nullptr,
     [](BadInputWindowTest& t) {
         // The year field inside the calendar is a different control from spYear. The case goes in
         // from the calendar's side, and spYear must follow while the message still comes once,
         // not once per control.
         auto* year = t.f().Calendar1->findChild<QAbstractSpinBox*>(QStringLiteral("yearEdit"));
         BadInputWindowTest::retype(year, "9999");
         QTest::keyClick(year, Qt::Key_Return);
     },
     u"Invalid argument to date encode.",
     {"spYear", "Calendar1", "Calendar2", "edRoman", "memNxt", "edNewYears"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2013"); }, {{"edDate", "Tuesday, 05 February 2013"}}},
    {"a day picked in the grid of 9999: the year refresh fails once, and the pick ends there", nullptr,
     [](BadInputWindowTest& t) {
         // This preparation already fails and shows a message, which the test discards. Only the
         // message of the later click counts. The picked day survives the failure: back in 2013,
         // edDate reads 6 February.
         auto* year = t.f().Calendar1->findChild<QAbstractSpinBox*>(QStringLiteral("yearEdit"));
         BadInputWindowTest::retype(year, "9999");
         QTest::keyClick(year, Qt::Key_Return);
     },
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 6); },
     u"Invalid argument to date encode.", {"Calendar1", "Calendar2"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2013"); }, {{"edDate", "Wednesday, 06 February 2013"}}},
    {"a year before 1629 is refused without a message box; the status bar says why", nullptr, nullptr,
     [](BadInputWindowTest& t) { t.typeYear("1628"); }, nullptr, {"spYear", "lblLinkNotice"}, {},
     [](BadInputWindowTest& t) { t.typeYear("1629"); }, {{"edRoman", "MDCXXIX"}}},
    {"a year of five characters is refused without a message", nullptr, nullptr,
     [](BadInputWindowTest& t) { t.typeYear("01629"); }, nullptr, {"spYear"}, {},
     [](BadInputWindowTest& t) { t.typeYear("1700"); }, {{"edRoman", "MDCC"}}},
    {"the calendar's own year field before 1629: the box follows, the fields keep the last year", nullptr,
     nullptr,
     [](BadInputWindowTest& t) {
         // The calendar takes 1500 although the year refresh does not. So spYear and both
         // calendars move, the status bar gives its notice, and edRoman and the other fields stay
         // as they were.
         auto* year = t.f().Calendar1->findChild<QAbstractSpinBox*>(QStringLiteral("yearEdit"));
         BadInputWindowTest::retype(year, "1500");
         QTest::keyClick(year, Qt::Key_Return);
     },
     nullptr, {"spYear", "Calendar1", "Calendar2", "lblLinkNotice"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2013"); }, {{"edDate", "Tuesday, 05 February 2013"}}},
    {"the leap mark clicked while the year box is empty", nullptr,
     [](BadInputWindowTest& t) { t.typeYear(""); },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().cbLeapYear, Qt::LeftButton); },
     u"'''' is not a valid integer value.", {"cbLeapYear"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2014"); }, {{"cbLeapYear", "clear"}, {"edRoman", "MMXIV"}}},
    {"the leap mark clicked with a year beyond 32 bits", nullptr,
     [](BadInputWindowTest& t) { t.typeYear("12345678901"); },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().cbLeapYear, Qt::LeftButton); },
     u"''12345678901'' is not a valid integer value.", {"cbLeapYear"}, {},
     [](BadInputWindowTest& t) { t.typeYear("2014"); }, {{"cbLeapYear", "clear"}, {"edRoman", "MMXIV"}}},

    // The weekday list of the Calculations tab reads the year box as it stands.
    {"the weekday list with the year box empty", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // Fills the list for 2013 first. The row allows no change at all, so the failing click
         // has to leave these twelve lines standing instead of clearing them.
         QTest::mouseClick(t.f().btnFind, Qt::LeftButton);
         t.typeYear("");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().btnFind, Qt::LeftButton); },
     u"'''' is not a valid integer value.", {}, {},
     [](BadInputWindowTest& t) {
         t.typeYear("2014");
         QTest::mouseClick(t.f().btnFind, Qt::LeftButton);
     },
     {{"memFind", "Sunday 5 of January 2014\nSunday 2 of February 2014\nSunday 2 of March 2014\n"
                  "Sunday 6 of April 2014\nSunday 4 of May 2014\nSunday 1 of June 2014\nSunday 6 of July 2014\n"
                  "Sunday 3 of August 2014\nSunday 7 of September 2014\nSunday 5 of October 2014\n"
                  "Sunday 2 of November 2014\nSunday 7 of December 2014"}}},
    {"the weekday list for year 0", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         QTest::mouseClick(t.f().btnFind, Qt::LeftButton);
         // Year 0 is just below the first year a date can be made for. The recovery uses year 1,
         // the lowest valid one: 1 January 0001 is a Monday, so its first Sunday is the 7th.
         t.typeYear("0");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().btnFind, Qt::LeftButton); },
     u"Invalid argument to date encode.", {}, {},
     [](BadInputWindowTest& t) {
         t.typeYear("1");
         QTest::mouseClick(t.f().btnFind, Qt::LeftButton);
     },
     {{"memFind", "Sunday 7 of January 0001\nSunday 4 of February 0001\nSunday 4 of March 0001\n"
                  "Sunday 1 of April 0001\nSunday 6 of May 0001\nSunday 3 of June 0001\nSunday 1 of July 0001\n"
                  "Sunday 5 of August 0001\nSunday 2 of September 0001\nSunday 7 of October 0001\n"
                  "Sunday 4 of November 0001\nSunday 2 of December 0001"}}},
    {"the weekday list for a year of five digits", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         t.typeYear("10000");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().btnFind, Qt::LeftButton); },
     u"Invalid argument to date encode.", {}, {},
     [](BadInputWindowTest& t) {
         // Deleting one digit instead of retyping shows that the box still holds the refused
         // 10000. Had the text been dropped or reset, the result would not be 1000.
         QTest::keyClick(t.f().spYear, Qt::Key_Backspace);  // 1000
         QTest::mouseClick(t.f().btnFind, Qt::LeftButton);
     },
     {{"spYear", "1000"}}},

    // The offset of the Calculations tab.
    {"an offset of 9999 years, typed digit by digit: only the last digit fails", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // 2013 + 999 is the year 3012, still valid. The act adds one more 9, and 2013 + 9999 =
         // 12012 lies beyond the last year that can be encoded, so just that key fails.
         BadInputWindowTest::retype(t.f().sbsaYear, "999");
     },
     [](BadInputWindowTest& t) { QTest::keyClicks(t.f().sbsaYear, QStringLiteral("9")); },
     u"Invalid argument to date encode.", {"sbsaYear"}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::typeOver(t.f().sbsaYear, "1"); },
     {{"edAddSub", "Wednesday 5 of February 2014   10:30:15  AM"}}},
    {"a negative year offset below year 1", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // 2013 - 201 is 1812. The next key turns the offset into -2013, which lands on year 0,
         // one below the first valid year.
         BadInputWindowTest::retype(t.f().sbsaYear, "-201");
     },
     [](BadInputWindowTest& t) { QTest::keyClicks(t.f().sbsaYear, QStringLiteral("3")); },
     u"Invalid argument to date encode.", {"sbsaYear"}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::typeOver(t.f().sbsaYear, "5"); },
     {{"edAddSub", "Monday 5 of February 2018   10:30:15  AM"}}},
    {"a day offset landing before 1 January 0001", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // The year offset leads to 5 February 0001, day 36 counted from 1 January 0001 as day 1.
         // With -4 that is day 32, still valid; with -40 it is day -4. The message gives that day
         // number and then the time in milliseconds: 10:30:15 is 37,815 seconds, hence 37815000.
         BadInputWindowTest::retype(t.f().sbsaYear, "-2012");
         BadInputWindowTest::retype(t.f().sbsaDay, "-4");
     },
     [](BadInputWindowTest& t) { QTest::keyClicks(t.f().sbsaDay, QStringLiteral("0")); },
     u"'-4.37815000' is not a valid timestamp.", {"sbsaDay"}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::typeOver(t.f().sbsaDay, "5"); },
     {{"edAddSub", "Saturday 10 of February 0001   10:30:15  AM"}}},
    {"a day offset past 31 December 9999 is no error: the moment shows the year it splits into", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // 2013 + 7986 is 9999, the last year the encoder takes. The 9999 days are added after
         // that step, to a date already made, and so run on into June 10026 without an error.
         BadInputWindowTest::retype(t.f().sbsaYear, "7986");
     },
     [](BadInputWindowTest& t) { BadInputWindowTest::retype(t.f().sbsaDay, "9999"); }, nullptr,
     {"sbsaDay", "edAddSub"}, {},
     [](BadInputWindowTest&) {}, {{"edAddSub", "Monday 22 of June 10026   10:30:15  AM"}}},
    {"a failing offset fails again, once, each time its tab is entered", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Calculations");
         // Fails a first time while its own tab is showing; that message is discarded. The
         // edAddSub text from before the failure must then survive both leaving the tab and coming
         // back.
         BadInputWindowTest::retype(t.f().sbsaYear, "9999");
         t.clickTab("Date");
     },
     [](BadInputWindowTest& t) { t.clickTab("Calculations"); }, u"Invalid argument to date encode.", {}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::typeOver(t.f().sbsaYear, "2"); },
     {{"edAddSub", "Thursday 5 of February 2015   10:30:15  AM"}}},

    {"a failing offset with the fly-in: shown once, after it", nullptr,
     [](BadInputWindowTest& t) {
         BadInputWindowTest::retype(t.f().sbsaYear, "9999");  // not yet computed: another tab shows
     },
     [](BadInputWindowTest& t) { t.clickTab("Calculations"); }, u"Invalid argument to date encode.", {}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::typeOver(t.f().sbsaYear, "2"); },
     {{"edAddSub", "Thursday 5 of February 2015   10:30:15  AM"}}, FixedNow(), true},

    // Range Calcs.
    {"a start on 30 February", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         // Typing the day raises nothing by itself: the boxes are only put together into a date
         // when Button1 is clicked. The message therefore belongs to the act, and the results for
         // 1 to 5 February stay.
         BadInputWindowTest::retype(t.f().sbStartDay, "30");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"'2013/2/30 0:0:0.0' is not a valid date and time.", {}, {},
     [](BadInputWindowTest& t) { t.fillRange(2); },
     {{"lblStartDate", "Saturday 2 of February 2013"}, {"edDaysBetween", "3"}}},
    {"a start in year 0", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         BadInputWindowTest::retype(t.f().sbStartYr, "0");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"'0/2/1 0:0:0.0' is not a valid date and time.", {}, {},
     [](BadInputWindowTest& t) {
         // From 1 February 2012 to 5 February 2013 there are 370 days: 366 for the year that holds
         // 29 February 2012, and 4 more.
         BadInputWindowTest::retype(t.f().sbStartYr, "2012");
         QTest::mouseClick(t.f().Button1, Qt::LeftButton);
     },
     {{"lblStartDate", "Wednesday 1 of February 2012"}, {"edDaysBetween", "370"}}},
    {"an end on 29 February of a common year", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         // The end side has its own check: the start, 1 February, is valid here. The recovery's 28
         // February gives 27 days.
         BadInputWindowTest::retype(t.f().sbEndDay, "29");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"'2013/2/29 0:0:0.0' is not a valid date and time.", {}, {},
     [](BadInputWindowTest& t) {
         BadInputWindowTest::retype(t.f().sbEndDay, "28");
         QTest::mouseClick(t.f().Button1, Qt::LeftButton);
     },
     {{"lblEndDate", "Thursday 28 of February 2013"}, {"edDaysBetween", "27"}}},
    {"both sides invalid: the start's message", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         BadInputWindowTest::retype(t.f().sbStartDay, "31");
         // The start is 31 February and the end is in year 0, so each side would fail alone. The
         // expected text names the start, which fixes the order in which the two are checked.
         BadInputWindowTest::retype(t.f().sbEndYr, "0");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"'2013/2/31 0:0:0.0' is not a valid date and time.", {}, {},
     [](BadInputWindowTest& t) {
         // Both sides must be repaired before the click, or it would fail again. 5 February 2013
         // to 5 February 2014 is 365 days, yet the whole years are 0, since a year counts as
         // 365.25 days here.
         BadInputWindowTest::retype(t.f().sbEndYr, "2014");
         BadInputWindowTest::retype(t.f().sbStartDay, "5");
         QTest::mouseClick(t.f().Button1, Qt::LeftButton);
     },
     {{"edDaysBetween", "365"}, {"edYearsBetween", "0"}}},
    {"the widest range, from 1 January 0001 to the last second of 9999, is no error", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         // Pairs each box, as a pointer to a member of the form, with its keys. The start day is
         // not listed because fillRange(1) has already set it to 1. The range is one second short
         // of 3,652,059 days: that makes 3,652,058 whole days, and 315,537,897,599 seconds, which
         // need twelve digits.
         const struct {
             controls::SpinBox* Form::*box;
             const char* keys;
         } typed[] = {{&Form::sbStartYr, "1"}, {&Form::sbStartMth, "1"}, {&Form::sbEndYr, "9999"},
                      {&Form::sbEndMth, "12"}, {&Form::sbEndDay, "31"}, {&Form::SbEndHr, "23"},
                      {&Form::sbEndMin, "59"}, {&Form::sbEndSec, "59"}};
         for (const auto& k : typed) BadInputWindowTest::retype(t.f().*k.box, k.keys);
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); }, nullptr,
     {"lblStartDate", "lblEndDate", "edDaysBetween", "edDaySpan", "edWeeksBetween", "edWeekSpan", "edMonthsBetween",
      "edMonthSpan", "edYearsBetween", "edYearSpan", "edWeekDays", "edHours", "edMinutes", "edSeconds", "edAge",
      "edCalendar", "edZodiac", "edWorkingDays", "edDaysInclusive"},
     {},
     [](BadInputWindowTest&) {},
     // Ten significant digits cannot hold the seconds: the number form turns to an exponent.
     {{"lblStartDate", "Monday 1 of January 0001"}, {"lblEndDate", "Friday 31 of December 9999"},
      {"edZodiac", "Capricorn"}, {"edDaysBetween", "3,652,058"}, {"edDaySpan", "3,652,059"},
      {"edWeeksBetween", "521,722"}, {"edWeekSpan", "521,722.7143"}, {"edMonthsBetween", "119,985"},
      {"edMonthSpan", "119,985.5113"}, {"edYearsBetween", "9,998"}, {"edYearSpan", "9,998.7926"},
      {"edWeekDays", "2,608,615"}, {"edHours", "87,649,415"}, {"edMinutes", "5,258,964,959"},
      {"edSeconds", "3.155378976E11"}, {"edAge", "9998 years  11 months  30 days 23 hours 59 minutes 59 seconds"},
      {"edCalendar", "9998 years  11 months  30 days 23 hours 59 minutes 59 seconds"}}},
    {"a start on a later day than the end: the input check's own message, as it stands", nullptr,
     [](BadInputWindowTest& t) {
         t.fillRange(1);
         // The 6th against an end on the 5th: two valid dates in the wrong order, so the refusal
         // comes from comparing them and not from making a date.
         BadInputWindowTest::retype(t.f().sbStartDay, "6");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"StartDate must be before the End Date", {}, {},
     [](BadInputWindowTest& t) {
         BadInputWindowTest::retype(t.f().sbEndDay, "7");
         QTest::mouseClick(t.f().Button1, Qt::LeftButton);
     },
     {{"lblStartDate", "Wednesday 6 of February 2013"}, {"edDaysBetween", "1"}}},

    // The Time tab.
    {"a start time after the end time: the input check's own message, as it stands", nullptr,
     [](BadInputWindowTest& t) {
         t.clickTab("Time");
         // Computes once with both times at 10:30:15, which is accepted. That leaves a result on
         // the tab, and the refused click after it must not touch it.
         QTest::mouseClick(t.f().btnTimeGo, Qt::LeftButton);
         QTest::keyClick(t.f().HrEnd, Qt::Key_Down);  // 10:30:15 to 09:30:15
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().btnTimeGo, Qt::LeftButton); },
     u"Start Time must be before the End Time", {}, {},
     [](BadInputWindowTest& t) {
         QTest::keyClick(t.f().HrEnd, Qt::Key_Up);
         // The first Up only brings the end back from 9 to 10, level with the start. The second
         // makes it 11:30:15, one hour later.
         QTest::keyClick(t.f().HrEnd, Qt::Key_Up);
         QTest::mouseClick(t.f().btnTimeGo, Qt::LeftButton);
     },
     {{"HrEnd", "11"}, {"edTime", "01 hours, 00 minutes, 00 seconds"}}},
    {"the picked day's midnight is the skipped hour of the zone", "America/Sao_Paulo",
     [](BadInputWindowTest& t) { BadInputWindowTest::clickMonths(t.f().Calendar1, 8); },
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 20); },
     u"The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).",
     {"Calendar1", "edDate", "edDayofYear"},
     {"edTZNameAbb", "edTZLocTimeType", "cbDLSavings", "edUT", "HrStart", "MinStart", "SecStart", "HrEnd",
      "MinEnd", "SecEnd"},
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 21); },
     {{"edTZNameAbb", "GMT-02"}, {"edTZLocTimeType", "-02:00:00"}, {"cbDLSavings", "checked"}}},
    {"the skipped midnight chosen with the arrow keys", "America/Sao_Paulo",
     [](BadInputWindowTest& t) {
         // Reaches 19 October, the last day before the skipped midnight, with a click. The Right
         // key then steps onto the 20th, and a second Right in the recovery reaches the 21st,
         // which shows that the failing day stayed selected.
         BadInputWindowTest::clickMonths(t.f().Calendar1, 8);
         BadInputWindowTest::clickDay(t.f().Calendar1, 19);
     },
     [](BadInputWindowTest& t) { BadInputWindowTest::pressInGrid(t.f().Calendar1, Qt::Key_Right); },
     u"The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).",
     {"Calendar1", "edDate"}, {"edTZNameAbb", "edTZLocTimeType", "cbDLSavings", "edUT"},
     [](BadInputWindowTest& t) { BadInputWindowTest::pressInGrid(t.f().Calendar1, Qt::Key_Right); },
     {{"edTZNameAbb", "GMT-02"}, {"edDate", "Monday, 21 October 2013"}}},
    {"the skipped midnight already shown, clicked again: the day refresh runs again and fails again",
     "America/Sao_Paulo",
     [](BadInputWindowTest& t) {
         BadInputWindowTest::clickMonths(t.f().Calendar1, 8);
         BadInputWindowTest::clickDay(t.f().Calendar1, 19);
         // The first failure happens here, and edDate and the calendar already show the 20th
         // afterwards. So the later click on the same day changes no control, and still the
         // message must come again.
         BadInputWindowTest::pressInGrid(t.f().Calendar1, Qt::Key_Right);
     },
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 20); },
     u"The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).", {}, {},
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 22); },
     {{"edTZNameAbb", "GMT-02"}, {"edDate", "Tuesday, 22 October 2013"}}},
    {"a day picked in the second calendar moves the main one, at midnight, onto the skipped hour",
     "America/Sao_Paulo",
     [](BadInputWindowTest& t) {
         BadInputWindowTest::clickMonths(t.f().Calendar1, 8);
         BadInputWindowTest::clickDay(t.f().Calendar1, 19);
         // Calendar2 is used from the Calculations tab, after Calendar1 has been set to the 19th.
         // The pick has to carry over to Calendar1, so both calendars and edDate change before the
         // zone step fails.
         t.clickTab("Calculations");
     },
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar2, 20); },
     u"The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).",
     {"Calendar1", "Calendar2", "edDate"}, {"edTZNameAbb", "edTZLocTimeType", "cbDLSavings", "edUT"},
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar2, 21); },
     {{"edTZNameAbb", "GMT-02"}, {"edDate", "Monday, 21 October 2013"}}},
    {"the today button on the day whose midnight is skipped, with the calendar at midnight", "America/Sao_Paulo",
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 19); },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Calendar1->todayButton(), Qt::LeftButton); },
     u"The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).",
     {"Calendar1", "edDate"}, {"edTZNameAbb", "edTZLocTimeType", "cbDLSavings", "edUT"},
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 21); },
     {{"edTZNameAbb", "GMT-02"}, {"edDaysAway", "Tomorrow"}},
     {2013, 10, 20, 1, 30, 0, 0}},

    // The messages that carry a date take the user's separators and short date.
    {"a start on 30 February, in a German locale", nullptr,
     [](BadInputWindowTest& t) {
         // The same steps as the earlier 30 February case; only the locale differs. In the message
         // "/" becomes "." between the date parts and "." becomes "," before the fraction. Day and
         // month names turn German, while the "of" in the labels stays.
         t.fillRange(1);
         BadInputWindowTest::retype(t.f().sbStartDay, "30");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
     u"'2013.2.30 0:0:0,0' is not a valid date and time.", {}, {},
     [](BadInputWindowTest& t) { t.fillRange(2); },
     {{"lblStartDate", "Samstag 2 of Februar 2013"}, {"edDaysBetween", "3"}}, FixedNow(), false, "de_DE"},
    {"the skipped midnight, in a German locale", "America/Sao_Paulo",
     [](BadInputWindowTest& t) { BadInputWindowTest::clickMonths(t.f().Calendar1, 8); },
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 20); },
     u"The given \"20.10.13\" local time is invalid (situated within the missing period prior to DST).",
     {"Calendar1", "edDate"}, {"edTZNameAbb", "edTZLocTimeType", "cbDLSavings", "edUT"},
     [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 21); },
     {{"edTZNameAbb", "GMT-02"}, {"edDate", "Montag, 21 Oktober 2013"}}, FixedNow(), false, "de_DE"},

    // Odd custom patterns are patterns too: no message.
    {"a custom pattern with an unclosed quote", nullptr,
     [](BadInputWindowTest& t) { t.chooseCustomFormat(); },
     [](BadInputWindowTest& t) { t.typeCustomPattern("dd \"x"); }, nullptr, {"ceCustomFormat", "cbDateFormat"},
     {"edRoman"},
     [](BadInputWindowTest& t) { t.typeYear("2014"); }, {{"edFirst", "01 x"}, {"edRoman", "MMXIV"}}},
    {"a custom pattern emptied with the clear button renders as \"C\"", nullptr,
     [](BadInputWindowTest& t) {
         // With "yyyy" in force, edFirst shows a bare year. Emptying the pattern changes it at
         // once to the short date, and for 2014 that reads 1/1/14.
         t.chooseCustomFormat();
         t.typeCustomPattern("yyyy");
     },
     [](BadInputWindowTest& t) { QTest::mouseClick(t.f().ceCustomFormat->clearButton(), Qt::LeftButton); },
     nullptr, {"ceCustomFormat", "cbDateFormat", "edFirst"}, {"edRoman", "edCustomFormat"},
     [](BadInputWindowTest& t) { t.typeYear("2014"); }, {{"edFirst", "1/1/14"}}},
    {"a custom pattern of odd letters and runs", nullptr,
     [](BadInputWindowTest& t) { t.chooseCustomFormat(); },
     [](BadInputWindowTest& t) { t.typeCustomPattern("ddddddd mmmmm yyyyy hhh nnn sss zzzz ampm/a/p \"\" '' %"); },
     nullptr, {"ceCustomFormat", "cbDateFormat"}, {"edRoman"},
     [](BadInputWindowTest& t) { t.typeYear("2014"); }, {{"edRoman", "MMXIV"}}},
};

// Runs every row through the same sequence: open, prepare, snapshot, bad input, compare, recover.
// The checks here do not stop the loop, so one failing row leaves the others to run, and the trace
// names the row.
TEST_F(BadInputWindowTest, EachBadInputShowsItsMessageOnceAndTheWindowGoesOn) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.why);
        open(c.zone, c.clock, c.flyIn, c.locale);
        if (c.prepare) c.prepare(*this);
        shown.clear();  // what the preparation showed is not the case's
        // Taken after the preparation, so that the later comparison sees the act alone.
        const Snapshot before = Take(f());

        c.act(*this);

        // A list of one text or of none. Comparing whole vectors checks the text and the count
        // together: a message shown twice fails as surely as a missing one.
        const std::vector<std::u16string> expected =
            c.message ? std::vector<std::u16string>{c.message} : std::vector<std::u16string>{};
        EXPECT_EQ(shown, expected);
        // The depth counter has to be back at 0 after the act, including when the act ended in an
        // error.
        EXPECT_EQ(services::Depth(), 0);
        const Snapshot after = Take(f());
        const std::set<QString> changed = Changed(before, after);
        // Each listed control must really have changed, so a row cannot list more than the input
        // touches. A misspelled name fails here as well.
        for (const char* name : c.changes) {
            EXPECT_TRUE(changed.count(QString::fromLatin1(name))) << name << " was to change";
        }
        if (c.keeps.empty()) {
            std::set<QString> unexpected = changed;
            // What remains after taking away the expected names are changes nobody asked for. Each
            // is reported with its old and new state.
            for (const char* name : c.changes) unexpected.erase(QString::fromLatin1(name));
            for (const QString& name : unexpected) {
                ADD_FAILURE() << name.toStdString() << " changed from " << before.at(name).toStdString() << " to "
                              << after.at(name).toStdString();
            }
        } else {
            // Names must match the control's object name exactly: one that is not in the snapshot
            // is never among the changed ones.
            for (const char* name : c.keeps) EXPECT_FALSE(changed.count(QString::fromLatin1(name))) << name;
        }

        // From here on any message counts against the recovery, which has to run without one.
        shown.clear();
        c.recover(*this);
        // The front of the list is read only when there is one, since front() on an empty vector
        // is undefined. The first message is printed to show what went wrong.
        EXPECT_TRUE(shown.empty()) << services::qs(shown.empty() ? u"" : shown.front()).toStdString();
        for (const Expect& e : c.recovered) EXPECT_EQ(text(e.field), QString::fromUtf8(e.text)) << e.field;
    }
}

// With the real modal box: one box per bad input, closed with its one button, and the window
// answers the next action.
TEST_F(BadInputWindowTest, TheRealMessageBoxIsShownOnceAndCloses) {
    // The default display blocks inside the act until its box is closed, so the test cannot close
    // it from the next line. A timer running in the box's own event loop does it instead. The
    // callback refers to `boxes`, which is declared first and so outlives the timer.
    std::vector<QString> boxes;
    QTimer watcher;
    // An interval of 0 fires on each round of the event loop, so a box is met as soon as it is up.
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&boxes] {
        // The cast gives null both when no modal widget is open and when it is of another type, so
        // such rounds do nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        // The text is stored before accept() closes the box. A second box from the same input
        // would be stored too and break the comparison below.
        boxes.push_back(box->text());
        box->accept();
    });
    const struct {
        const char* why;
        const char* zone;
        // Unlike in the big table, `prepare` is called without a null check here, so the first row
        // passes an empty lambda.
        Step prepare, act;
        const char* message;
        Step recover;
        Expect recovered;
    } cases[] = {
        {"an error of the year refresh", nullptr, [](BadInputWindowTest&) {},
         [](BadInputWindowTest& t) { t.typeYear("9999"); }, "Invalid argument to date encode.",
         [](BadInputWindowTest& t) { t.typeYear("2016"); }, {"edRoman", "MMXVI"}},
        {"an error of the zone refresh, from a day picked in the grid", "America/Sao_Paulo",
         [](BadInputWindowTest& t) { BadInputWindowTest::clickMonths(t.f().Calendar1, 8); },
         [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 20); },
         "The given \"10/20/13\" local time is invalid (situated within the missing period prior to DST).",
         [](BadInputWindowTest& t) { BadInputWindowTest::clickDay(t.f().Calendar1, 21); },
         {"edTZNameAbb", "GMT-02"}},
        {"an input check", nullptr,
         [](BadInputWindowTest& t) {
             // The end stays on the 5th, so a start on the 6th trips the order check. The
             // recovery's fillRange(4) puts the start back before it, one day apart.
             t.fillRange(1);
             BadInputWindowTest::retype(t.f().sbStartDay, "6");
         },
         [](BadInputWindowTest& t) { QTest::mouseClick(t.f().Button1, Qt::LeftButton); },
         "StartDate must be before the End Date",
         [](BadInputWindowTest& t) { t.fillRange(4); }, {"edDaysBetween", "1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // The same order as in open(): the old window goes, then zone, clock and locale are set,
        // then the new window is built.
        window.reset();
        useZone(c.zone ? QByteArray(c.zone) : savedZone);
        SetClockSource([] { return FixedNow(); });
        services::InstallUserLocale();
        window = std::make_unique<MainWindow>();  // the default display: a modal box
        window->show();
        QTest::mouseClick(f().cbAnimate, Qt::LeftButton);
        // Started before the preparation, because a box raised there would otherwise block with
        // nothing to close it.
        watcher.start();
        c.prepare(*this);
        // Boxes closed during the preparation are not the case's own.
        boxes.clear();
        c.act(*this);
        EXPECT_EQ(boxes, std::vector<QString>{QString::fromUtf8(c.message)});
        // No box may be left open, or the recovery's clicks would be blocked by it.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
        boxes.clear();
        c.recover(*this);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(text(c.recovered.field), QString::fromUtf8(c.recovered.text));
        // Stopped until the next window stands, so the timer does not run while one window is
        // replaced by another.
        watcher.stop();
    }
}

}  // namespace
