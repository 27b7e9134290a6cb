// "Go to date…" through the real window: Ctrl+G opens the popup at the target the focus names,
// the preview reads the text live (a date, an error with its column marked, the short date
// order's note), Enter sets the target and runs its chain once, Escape changes nothing, Up and
// Down walk the last 20 entries, and a text that does not read never reaches a message box.
#include "app/dialogs/go_to_date_popup.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>

#include <functional>

#include "app/dialogs/date_targets.h"
#include "app/handlers/calendar_settings.h"
#include "app/window/settings.h"
#include "tests/app/fixed_clock_window.h"
#include "views/record_sink.h"

using namespace quillory;
using app::DateTarget;
using app::GoToDatePopup;
using views::Field;
using Op = views::RecordSink::Op;

namespace {

// The main calendar's value when the window opens: the fixed clock's moment.
const DateTime kOpened = ComposeDateTime(2013, 2, 5, 10, 30, 15, 250);

// "+3[q]": the text, then the part in brackets in bold, underlined and highlighted, then the rest.
QRegularExpression MarkPattern(const char* marked) {
    const QString m = QString::fromUtf8(marked);
    const qsizetype open = m.indexOf(u'['), close = m.indexOf(u']');
    return QRegularExpression(QRegularExpression::escape(m.left(open)) +
                              QStringLiteral("<span style=\"background-color:#[0-9a-f]{6}; color:#[0-9a-f]{6}\"><b><u>") +
                              QRegularExpression::escape(m.mid(open + 1, close - open - 1)) +
                              QStringLiteral("</u></b></span>") + QRegularExpression::escape(m.mid(close + 1)) +
                              QStringLiteral("</span>"));
}

struct GoToDateTest : FixedClockWindowTest {
    views::RecordSink writes;

    void SetUp() override {
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);  // tab changes without the fly-in
        showActive();
        window->observeWrites(&writes);
    }
    void TearDown() override {
        if (GoToDatePopup* p = popup()) p->hide();
        window->observeWrites(nullptr);
        FixedClockWindowTest::TearDown();
    }
    GoToDatePopup* popup() { return window->findChild<GoToDatePopup*>(); }
    // Ctrl+G where the focus is, then the text typed key by key.
    GoToDatePopup& openAndType(const char* text) {
        press(Qt::Key_G, Qt::ControlModifier);
        GoToDatePopup* p = popup();
        EXPECT_TRUE(p && p->isVisible()) << "Ctrl+G opens the popup";
        QTest::keyClicks(p->line(), QString::fromUtf8(text));
        return *p;
    }
    void key(Qt::Key k) { QTest::keyClick(popup()->line(), k); }
    void goTo(const char* text) {
        openAndType(text);
        key(Qt::Key_Return);
    }
    int yearPasses() const { return writes.count(Op::Text, Field::edRoman); }
    int dayRefreshes() const { return writes.count(Op::Text, Field::edCentury); }
    bool aMessageBoxIsOpen() const {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMessageBox*>(w) && w->isVisible()) return true;
        }
        return false;
    }
};

// The preview as the text is typed: the date in the display format ("dddd d of mmmm yyyy"),
// the time when one was read, the note of an ambiguous short date, or the error with the part
// at its column marked. The clock reads Tuesday 5 February 2013, 10:30:15.
TEST_F(GoToDateTest, ThePopupsControlsSayWhatTheyAre) {
    GoToDatePopup& p = openAndType("next month");
    EXPECT_EQ(p.findChild<QLabel*>(QStringLiteral("GoToDatePreview"))->text(), QStringLiteral("Tuesday 5 of March 2013"));
    for (const char* name : {"GoToDateLine", "GoToDatePreview", "GoToDateNote"}) {
        const auto* control = p.findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(control, nullptr) << name;
        EXPECT_FALSE(control->toolTip().isEmpty()) << name;
    }
    key(Qt::Key_Escape);
}

TEST_F(GoToDateTest, ThePreviewShowsWhatTheTextReadsAs) {
    const struct {
        const char* text;
        const char* preview;  // a value's text, or an error's message
        const char* marked;   // the error's text, the marked part in brackets
        const char* note;
        const char* why;
    } cases[] = {
        {"2026-12-16", "Wednesday 16 of December 2026", nullptr, "", "ISO date, no time: the date alone"},
        {" 2026-12-16T14:30:05 ", "Wednesday 16 of December 2026  2:30:05 PM", nullptr, "", "a time read is shown"},
        {"tomorrow", "Wednesday 6 of February 2013", nullptr, "", "a word, from the event's clock"},
        {"now", "Tuesday 5 of February 2013  10:30:15 AM", nullptr, "", "now carries the clock's time"},
        {"start of week", "Monday 4 of February 2013", nullptr, "", "the calendars' first day, Monday"},
        {"5/3/2024", "Friday 3 of May 2024", nullptr, "Read in the locale's order: month, day, year",
         "an ambiguous short date, in en_US order"},
        {"2024-05-03", "Friday 3 of May 2024", nullptr, "", "the same date unambiguous: no note"},
        {"+3q", "Unknown unit 'q' at column 3: use y, m, w, d, wd, h, min or s", "+3[q]", "",
         "the column's character is marked"},
        {"today +2 wd", "Thursday 7 of February 2013", nullptr, "", "working days of the window's week"},
        {"2013-02-08 +1wd", "Monday 11 of February 2013", nullptr, "", "a working day after Friday is Monday"},
        {"  +3q", "Unknown unit 'q' at column 5: use y, m, w, d, wd, h, min or s", "  +3[q]", "",
         "columns count the blanks before the text"},
        {"christmas", "Wednesday 25 of December 2013", nullptr, "", "a holiday's name: the coming one"},
        {"orthodox easter 2027", "Sunday 2 of May 2027", nullptr, "", "a holiday's name and a year"},
        {"6 Tevet 5787", "Wednesday 16 of December 2026", nullptr, "", "a date of the Hebrew calendar"},
        {"hebrew:5787-04-06", "Wednesday 16 of December 2026", nullptr, "", "a calendar's key and its Y-M-D"},
        {"1 Ramadan 1448", "Monday 8 of February 2027", nullptr, "", "Islamic month names: civil by default"},
        {"30 Heshvan 5786", "Day 30 out of range: Heshvan 5786 has 29 days.", "[3]0 Heshvan 5786", "",
         "a date the calendar does not have says why"},
        {"next", "Expected a weekday after 'next' at column 5: such as next friday", "next[&nbsp;]", "",
         "a column past the end marks where more was expected"},
        {"", "", nullptr, "", "an empty line reads as nothing yet"},
    };
    GoToDatePopup& p = openAndType("");
    for (const auto& c : cases) {
        p.line()->setText(QString::fromUtf8(c.text));
        const QString preview = p.preview()->text();
        if (c.marked) {
            EXPECT_EQ(p.preview()->textFormat(), Qt::RichText) << c.why;
            EXPECT_TRUE(preview.endsWith(QStringLiteral("<br>") + QString::fromUtf8(c.preview).toHtmlEscaped()))
                << c.why << ": " << preview.toStdString();
            EXPECT_TRUE(preview.contains(MarkPattern(c.marked))) << c.why << ": " << preview.toStdString();
        } else {
            EXPECT_EQ(preview, QString::fromUtf8(c.preview)) << c.why;
        }
        EXPECT_EQ(p.note()->text(), QString::fromUtf8(c.note)) << c.why;
        EXPECT_EQ(p.note()->isVisibleTo(&p), *c.note != '\0') << c.why;
    }
    EXPECT_TRUE(writes.writes().empty()) << "typing changes nothing in the window";
    EXPECT_TRUE(shown.empty());
}

// What the reader reads against follows the window: the display format selected, and the first
// day of the week that the calendars show (ceDayofWeek's choice or, at "Local Default", the
// locale's: Sunday in en_US).
TEST_F(GoToDateTest, TheReadingFollowsTheWindowsFormatAndFirstDayOfWeek) {
    const struct {
        int dateFormat;
        int firstDayIndex;
        const char* preview;
        const char* why;
    } cases[] = {
        {3, 1, "Monday 4 of February 2013", "Monday chosen"},
        {3, 7, "Sunday 3 of February 2013", "Sunday chosen"},
        {3, 0, "Sunday 3 of February 2013", "Local Default: the locale's Sunday"},
        {9, 1, "2013/02/04", "another display format"},
    };
    for (const auto& c : cases) {
        f().cbDateFormat->setCurrentIndex(c.dateFormat);
        app::SetDayOfWeekIndex(f(), c.firstDayIndex);
        app::ceDayOfWeekChange(f());
        GoToDatePopup& p = openAndType("start of week");
        EXPECT_EQ(p.preview()->text(), QString::fromUtf8(c.preview)) << c.why;
        key(Qt::Key_Escape);
    }
}

// Enter sets the main calendar to the value read, and the calendar's change runs its chain:
// one year refresh, one day refresh, the second calendar and the year box follow. A date alone
// is its midnight, as a day picked in the grid; a time read stays with it.
TEST_F(GoToDateTest, EnterSetsTheMainCalendarAndItsChainRunsOnce) {
    const struct {
        const char* text;
        DateTime value;
        int passes;  // year and day refreshes
        const char* edDate;
        const char* edUnix;
        const char* spYear;
        const char* why;
    } cases[] = {
        {"2014-03-14", ComposeDate(2014, 3, 14), 1, "Friday, 14 March 2014", "1394755200", "2014",
         "another year: a date alone is its midnight"},
        {"2013-02-20 08:15", ComposeDateTime(2013, 2, 20, 8, 15, 0, 0), 1, "Wednesday, 20 February 2013",
         "1361348100", "2013", "the same year, with the time read"},
        {"5 feb 2013", ComposeDate(2013, 2, 5), 1, "Tuesday, 05 February 2013", "1360022400", "2013",
         "the day shown, at midnight now: the value changes"},
        {"1600-03-02", ComposeDate(1600, 3, 2), 0, "Tuesday, 05 February 2013", "1360022400", "1600",
         "a year the year box's guard refuses: the fields keep their texts, as for the calendar's year field"},
    };
    for (const auto& c : cases) {
        goTo(c.text);
        EXPECT_FALSE(popup()->isVisible()) << c.why;
        EXPECT_EQ(f().Calendar1->value(), c.value) << c.why;
        EXPECT_EQ(std::trunc(f().Calendar2->value()), std::trunc(c.value)) << "the second calendar follows; " << c.why;
        EXPECT_EQ(yearPasses(), c.passes) << c.why;
        EXPECT_EQ(dayRefreshes(), c.passes) << c.why;
        EXPECT_EQ(f().edDate->text(), QString::fromUtf8(c.edDate)) << c.why;
        EXPECT_EQ(f().edUnix->text(), QString::fromUtf8(c.edUnix)) << c.why;
        EXPECT_EQ(f().spYear->text(), QString::fromUtf8(c.spYear)) << c.why;
        writes.clear();
    }
    EXPECT_TRUE(shown.empty());
}

// Escape closes the popup, with a text that reads or not, and nothing in the window changes.
TEST_F(GoToDateTest, EscapeLeavesEverythingAsItWas) {
    const QString edDate = f().edDate->text();
    for (const char* text : {"2014-03-14", "+3q"}) {
        openAndType(text);
        key(Qt::Key_Escape);
        EXPECT_FALSE(popup()->isVisible()) << text;
    }
    EXPECT_EQ(f().Calendar1->value(), kOpened);
    EXPECT_EQ(f().edDate->text(), edDate);
    EXPECT_TRUE(writes.writes().empty());
    EXPECT_TRUE(shown.empty());
    openAndType("");
    key(Qt::Key_Up);
    EXPECT_TRUE(popup()->line()->text().isEmpty()) << "what was not entered is not remembered";
}

// A text that does not read, entered: the popup stays open with the error in its preview, and
// no message is shown; nothing changes and nothing is remembered.
TEST_F(GoToDateTest, AnErrorStaysInThePreviewAndNeverInAMessageBox) {
    for (const char* text : {"+3q", "2013-02-30", "10000-01-01", ""}) {
        GoToDatePopup& p = openAndType(text);
        key(Qt::Key_Return);
        EXPECT_TRUE(p.isVisible()) << text;
        EXPECT_EQ(p.preview()->textFormat(), Qt::RichText) << text;
        EXPECT_TRUE(p.preview()->text().contains(QStringLiteral(" at column "))) << text;
        EXPECT_FALSE(aMessageBoxIsOpen()) << text;
        key(Qt::Key_Escape);
    }
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(writes.writes().empty());
    EXPECT_EQ(f().Calendar1->value(), kOpened);
    openAndType("");
    EXPECT_TRUE(popup()->line()->history().isEmpty());
}

// A date the reader takes and the window's chain refuses: the window's own message, shown as
// for a pick of that day (9999: next year's holidays cannot be composed), once.
TEST_F(GoToDateTest, ADateTheWindowRefusesShowsTheWindowsMessage) {
    goTo("9999-06-01");
    EXPECT_FALSE(popup()->isVisible());
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(9999, 6, 1));
    EXPECT_EQ(shown, std::vector<std::u16string>{u"Invalid argument to date encode."});
}

// Up and Down walk the last 20 texts entered, newest first, each once; Down past the newest
// comes back to the line being typed.
TEST_F(GoToDateTest, UpAndDownWalkTheLast20Entries) {
    for (int day = 1; day <= 21; ++day) goTo(QStringLiteral("2014-01-%1").arg(day, 2, 10, QChar(u'0')).toUtf8().constData());
    goTo("2014-01-05");  // again: to the front, not twice
    QStringList expected{QStringLiteral("2014-01-05")};
    for (int day = 21; day >= 2; --day) {
        if (day != 5) expected << QStringLiteral("2014-01-%1").arg(day, 2, 10, QChar(u'0'));
    }
    ASSERT_EQ(expected.size(), GoToDatePopup::kHistoryLength);

    openAndType("next fri");
    QStringList walked;
    for (int i = 0; i < 22; ++i) {
        key(Qt::Key_Up);
        if (walked.isEmpty() || walked.last() != popup()->line()->text()) walked << popup()->line()->text();
    }
    EXPECT_EQ(walked, expected) << "2014-01-01 fell out; the walk stops at the oldest";
    EXPECT_EQ(popup()->preview()->text(), QStringLiteral("Thursday 2 of January 2014")) << "the preview follows";
    for (int i = 0; i < 20; ++i) key(Qt::Key_Down);
    EXPECT_EQ(popup()->line()->text(), QStringLiteral("next fri")) << "back to the typed line";
    key(Qt::Key_Escape);
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(2014, 1, 5)) << "the last date entered";
}

// The target the focus names: on "Range Calcs" the group of boxes with the focus, on
// "Calculations" its calendar, elsewhere the main calendar. The popup stands over the target.
// One window throughout: each row starts where the one before left it.
TEST_F(GoToDateTest, CtrlGSetsTheTargetTheFocusNames) {
    using Boxes = std::vector<double>;
    const auto values = [](std::initializer_list<controls::SpinBox*> boxes) {
        Boxes v;
        for (const controls::SpinBox* box : boxes) v.push_back(box->value());
        return v;
    };
    const auto start = [&] {
        return values({f().sbStartYr, f().sbStartMth, f().sbStartDay, f().sbStartHr, f().sbStartMin, f().sbStartSec});
    };
    const auto end = [&] {
        return values({f().sbEndYr, f().sbEndMth, f().sbEndDay, f().SbEndHr, f().sbEndMin, f().sbEndSec});
    };
    const struct {
        int tab;
        QWidget* focus;
        const char* text;
        DateTarget target;
        std::function<void(const Boxes& startBefore, const Boxes& endBefore)> check;
        const char* why;
    } cases[] = {
        {3, f().sbStartDay, "2014-03-14 08:15:30.600", DateTarget::RangeStart,
         [&](const Boxes&, const Boxes& endBefore) {
             EXPECT_EQ(start(), (Boxes{2014, 3, 14, 8, 15, 30})) << "the millisecond dropped";
             EXPECT_EQ(end(), endBefore);
             EXPECT_EQ(f().Calendar1->value(), kOpened);
             EXPECT_EQ(yearPasses(), 0);
         },
         "Range Calcs, the focus in the start group"},
        {3, f().SbEndHr, "2015-01-02", DateTarget::RangeEnd,
         [&](const Boxes& startBefore, const Boxes&) {
             EXPECT_EQ(end(), (Boxes{2015, 1, 2, 0, 0, 0})) << "a date alone: midnight";
             EXPECT_EQ(start(), startBefore);
             EXPECT_TRUE(f().edDaysBetween->text().isEmpty()) << "nothing is computed until Go...";
         },
         "Range Calcs, the focus in the end group"},
        {4, f().cbNum, "2014-03-14 08:15:30.600", DateTarget::Calendar2,
         [&](const Boxes&, const Boxes&) {
             EXPECT_EQ(f().Calendar2->value(), ComposeDateTime(2014, 3, 14, 8, 15, 30, 600));
             EXPECT_EQ(f().Calendar1->value(), ComposeDateTime(2014, 3, 14, 10, 30, 15, 250))
                 << "the main calendar follows the day with its own time of day";
             EXPECT_EQ(yearPasses(), 1);
             EXPECT_EQ(dayRefreshes(), 1);
             EXPECT_EQ(f().spYear->text(), QStringLiteral("2014"));
         },
         "Calculations, whatever the focus there"},
        {3, f().Button1, "2016-07-01 12:00", DateTarget::Calendar1,
         [&](const Boxes& startBefore, const Boxes& endBefore) {
             EXPECT_EQ(f().Calendar1->value(), ComposeDateTime(2016, 7, 1, 12, 0, 0, 0));
             EXPECT_EQ(yearPasses(), 1);
             EXPECT_EQ(start(), startBefore);
             EXPECT_EQ(end(), endBefore);
         },
         "Range Calcs, the focus outside both groups"},
        {1, f().edDigit, "2017-01-01", DateTarget::Calendar1,
         [&](const Boxes&, const Boxes&) {
             EXPECT_EQ(f().Calendar1->value(), ComposeDate(2017, 1, 1));
             EXPECT_EQ(f().edDigit->text(), QStringLiteral("20170101"));
         },
         "another tab"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        f().TabControl1->setCurrentIndex(c.tab);
        focusOn(c.focus);
        const Boxes startBefore = start(), endBefore = end();
        writes.clear();
        GoToDatePopup& p = openAndType(c.text);
        EXPECT_EQ(p.target(), c.target);
        EXPECT_TRUE(p.geometry().intersects(app::ScreenArea(f(), app::TargetControl(f(), c.target))))
            << "the popup stands over its target";
        key(Qt::Key_Return);
        EXPECT_FALSE(p.isVisible());
        c.check(startBefore, endBefore);
    }
    EXPECT_TRUE(shown.empty());
}

// The year panel's context menu offers it too, for the main calendar whatever the focus.
TEST_F(GoToDateTest, TheYearPanelsContextMenuOpensItForTheMainCalendar) {
    EXPECT_EQ(f().Panel1->contextMenuPolicy(), Qt::ActionsContextMenu);
    QAction* goToDate = nullptr;
    for (QAction* action : f().Panel1->actions()) {
        if (action->text() == QString::fromUtf16(u"Go to date\u2026\tCtrl+G")) goToDate = action;
    }
    ASSERT_NE(goToDate, nullptr);
    f().TabControl1->setCurrentIndex(4);  // "Calculations", where Ctrl+G sets Calendar2
    goToDate->trigger();
    ASSERT_NE(popup(), nullptr);
    EXPECT_TRUE(popup()->isVisible());
    EXPECT_EQ(popup()->target(), DateTarget::Calendar1);
    QTest::keyClicks(popup()->line(), QStringLiteral("2014-03-14"));
    key(Qt::Key_Return);
    EXPECT_EQ(f().Calendar1->value(), ComposeDate(2014, 3, 14));
}

}  // namespace
