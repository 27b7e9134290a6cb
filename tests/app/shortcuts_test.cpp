// The window's keyboard shortcuts: moving between tabs from anywhere in the window, quitting
// through the window's close, and Enter on a focused "Go..." button.
#include "app/window/shortcuts.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QCalendarWidget>
#include <QSignalSpy>
#include <QTest>

#include "app/presentation/fly_in.h"
#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"
#include "services/settings_path.h"

using namespace quillory;
using app::Form;


namespace {

// Counts the close events that reach a window.
struct CloseCounter : QObject {
    int closes = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++closes;
        return false;
    }
};

struct ShortcutsTest : FixedClockWindowTest {
    void SetUp() override {
        QApplication::setQuitOnLastWindowClosed(false);
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);  // the tab changes here need no fly-in, but one test
        showActive();
    }
};

// From the year panel, from a read-only edit, a text input and a typed-into memo of the tab
// area: each moves one tab on or back, wrapping at both ends.
TEST_F(ShortcutsTest, TabsChangeFromAnywhereInTheWindow) {
    const auto ctrl = Qt::ControlModifier;
    const auto ctrlShift = Qt::ControlModifier | Qt::ShiftModifier;
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int from, to;
        QWidget* focus;
        const char* why;
    } cases[] = {
        {Qt::Key_Tab, ctrl, 0, 1, f().spYear, "Ctrl+Tab from the year box"},
        {Qt::Key_Tab, ctrl, 6, 0, f().ceCustomFormat, "Ctrl+Tab wraps to the first tab"},
        {Qt::Key_Backtab, ctrlShift, 0, 6, f().edDate, "Ctrl+Shift+Tab wraps to the last tab"},
        {Qt::Key_Backtab, ctrlShift, 2, 1, f().mem13, "Ctrl+Shift+Tab from a read-only memo"},
        {Qt::Key_Backtab, ctrl, 5, 4, f().spYear, "Ctrl+Shift+Tab as X11 reports it, the Shift spent"},
        {Qt::Key_PageDown, ctrl, 4, 5, f().memFind, "Ctrl+Page Down from the memo the user types into"},
        {Qt::Key_PageUp, ctrl, 3, 2, f().edAge, "Ctrl+Page Up from a read-only edit"},
        {Qt::Key_PageUp, ctrl, 0, 6, f().Calendar1->grid(), "Ctrl+Page Up from the calendar wraps"},
    };
    for (const auto& c : cases) {
        f().TabControl1->setCurrentIndex(c.from);
        focusOn(c.focus);
        QSignalSpy changes(f().TabControl1, &QTabWidget::currentChanged);
        press(c.key, c.modifiers);
        EXPECT_EQ(f().TabControl1->currentIndex(), c.to) << c.why;
        EXPECT_EQ(changes.count(), 1) << c.why;
    }
}

// With the fly-in on, a shortcut changes the tab once, and the keyboard stays in the tab area
// for the next one.
TEST_F(ShortcutsTest, TabsChangeWithTheFlyIn) {
    app::SetFlyInDuration(100);
    f().cbAnimate->setChecked(true);
    focusOn(f().edDate);
    QSignalSpy changes(f().TabControl1, &QTabWidget::currentChanged);
    press(Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(f().TabControl1->currentIndex(), 1);
    press(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f().TabControl1->currentIndex(), 2);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_TRUE(f().ControlRoot->isAncestorOf(focused()));
    app::SetFlyInDuration(2000);
}

// Ctrl+Q closes the window, so that its closing handler saves the settings.
TEST_F(ShortcutsTest, CtrlQClosesTheWindow) {
    CloseCounter counter;
    window->installEventFilter(&counter);
    focusOn(f().edDate);
    press(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(counter.closes, 1);
    EXPECT_FALSE(window->isVisible());
    window->removeEventFilter(&counter);
}

// Enter and Return click a "Go..." button that has the focus; Enter elsewhere clicks none.
TEST_F(ShortcutsTest, EnterClicksTheFocusedGoButton) {
    const struct {
        QPushButton* button;
        QWidget* tab;
    } cases[] = {
        {f().Button1, f().TabItem4},
        {f().btnFind, f().TabItem5},
        {f().btnTimeGo, f().TabItem6},
    };
    for (const auto& c : cases) {
        f().TabControl1->setCurrentWidget(c.tab);
        QSignalSpy clicks(c.button, &QPushButton::clicked);
        focusOn(c.button);
        ASSERT_EQ(focused(), c.button) << c.button->objectName().toStdString();
        press(Qt::Key_Return);
        press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(clicks.count(), 2) << c.button->objectName().toStdString();
    }
    QSignalSpy clicks(f().btnTimeGo, &QPushButton::clicked);
    f().TabControl1->setCurrentWidget(f().TabItem6);
    focusOn(f().edTime);
    press(Qt::Key_Return);
    EXPECT_EQ(clicks.count(), 0);
}

}  // namespace
