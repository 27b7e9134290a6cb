#pragma once
// A real main window under a clock that reads what the test says (by default 5 February 2013,
// 10:30:15.250) and the user's locale, with the messages it shows collected instead of boxed;
// and the helpers the window tests share: expected field texts as a table, a memo's lines, the
// user's ways of typing into a box and picking a day in a calendar's grid.

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QTableView>
#include <QTest>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/window/main_window.h"
#include "datetime/clock.h"
#include "services/text.h"
#include "services/user_locale.h"

// Texts in failure messages as text, not as code units.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace quillory {

// One expected text of an edit: FIELD(edRoman, "MMXIII").
struct FieldRow {
    QLineEdit* app::Form::*field;
    const char* name;
    const char* text;
};

#define FIELD(name, text) \
    FieldRow { &app::Form::name, #name, text }

inline void ExpectFields(const app::Form& form, const std::vector<FieldRow>& rows, const char* why = "") {
    for (const FieldRow& row : rows) {
        EXPECT_EQ((form.*row.field)->text(), QString::fromUtf8(row.text)) << row.name << " " << why;
    }
}

inline QStringList Lines(const controls::Memo* memo) {
    QStringList list;
    for (const std::u16string& line : memo->lines()) list << services::qs(line);
    return list;
}

// Replaces a box's text keystroke by keystroke, after deleting all of it.
inline void Retype(QAbstractSpinBox* box, const char* keys) {
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Backspace);
    QTest::keyClicks(box, QString::fromLatin1(keys));
}

inline QTableView* DayGrid(controls::MonthCalendar* calendar) {
    return calendar->grid()->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

// Clicks a day of the month the calendar shows (a day past its end: of the next month) in its
// grid, as the mouse does: a press and a release.
inline void ClickDay(controls::MonthCalendar* calendar, int day) {
    QTableView* view = DayGrid(calendar);
    const QDate selected = calendar->grid()->selectedDate();
    const QModelIndex current = view->currentIndex();
    const int firstDayColumn = view->model()->columnCount() - 7;
    const int cell = current.row() * 7 + current.column() - firstDayColumn + (day - selected.day());
    const QModelIndex target = view->model()->index(cell / 7, cell % 7 + firstDayColumn);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(target).center());
}

inline LocalClockReading FixedNow() { return {2013, 2, 5, 10, 30, 15, 250}; }

struct FixedClockWindowTest : ::testing::Test {
    // What the clock reads; a test may move it.
    static inline LocalClockReading clockReading;
    std::vector<std::u16string> shown;
    std::unique_ptr<MainWindow> window;

    void SetUp() override { openWindow(FixedNow()); }
    void openWindow(LocalClockReading now) {
        clockReading = now;
        SetClockSource([] { return clockReading; });
        services::InstallUserLocale();
        window = std::make_unique<MainWindow>([this](const std::u16string& m) { shown.push_back(m); });
    }
    void TearDown() override {
        window.reset();
        SetClockSource(nullptr);
    }
    app::Form& f() { return window->form(); }

    // Shows the window as the active one, as keyboard tests need it.
    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // Gives a control the keyboard focus; one of the embedded tab area through its view.
    void focusOn(QWidget* w) {
        if (f().ControlRoot->isAncestorOf(w)) f().ScaleRoot->setFocus(Qt::TabFocusReason);
        w->setFocus(Qt::TabFocusReason);
    }
    // The widget with the keyboard focus, inside the embedded tab area too.
    QWidget* focused() {
        QWidget* w = QApplication::focusWidget();
        return w == f().ScaleRoot ? f().ControlRoot->focusWidget() : w;
    }
};

}  // namespace quillory
