// What assistive technology and keyboard users get from the window: accessible names from the
// captions, the tab order of reading, read-only texts that the keyboard can select and copy,
// and a window that follows the desktop's palette.
#include "app/window/accessibility.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include "app/window/main_window.h"
#include "tests/app/fixed_clock_window.h"
#include "datetime/clock.h"

using namespace quillory;
using app::Form;


namespace {

QString AccessibleText(QWidget* w, QAccessible::Text kind) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    return a ? a->text(kind) : QString();
}

struct AccessibilityTest : FixedClockWindowTest {
    void SetUp() override {
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);  // tab changes without the 2-second fly-in
    }
    // The widgets of the window and of the embedded tab area.
    QList<QWidget*> allWidgets() {
        return window->findChildren<QWidget*>() + f().ControlRoot->findChildren<QWidget*>();
    }
};

// The name a control is announced by, with the control it names; the first of a tab's caption,
// the completed ones and the one whose caption is not words.
TEST_F(AccessibilityTest, ControlsCarryTheNamesOfTheirCaptions) {
    const struct {
        QWidget* control;
        const char* name;
        const char* why;
    } cases[] = {
        {f().spYear, "Year", "year panel"},
        {f().cbLeapYear, "Leap Year", "its caption is the literal cbLeapYear"},
        {f().edFirst, "First Day of the Year", "year panel, caption above"},
        {f().edDayofYear, "Day of the Year", "Date tab"},
        {f().edDaysLeft, "Days Left in the Year", "three groups share the caption Left in the Year"},
        {f().edDaysinYear, "Days in the Year", "the group's caption names it"},
        {f().edDigit, "Digit", "Standards: colon and trailing blanks dropped"},
        {f().edDelphi, "Delphi", "Standards: colon without blank"},
        {f().edD2XMas, "Days Until Next Christmas", "Dates: the column caption completes it"},
        {f().mem13, "Friday 13th", "Dates: a memo"},
        {f().sbEndYr, "End Year", "Range Calcs: two groups share Year"},
        {f().edAge, "Age", "Range Calcs: no caption of its own"},
        {f().sbsaDay, "Days to Add or Subtract", "Calculations offsets"},
        {f().nbMin, "Minute", "Calculations: one caption over three boxes"},
        {f().edTZNameAbb, "Time Zone Abbreviation", "Time: two edits under one caption"},
        {f().btnTimeGo, "Go... (Time Difference)", "three Go... buttons"},
        {f().ceCustomFormat, "Custom Date Format", "Settings input"},
        {f().Calendar1->grid(), "Date", "the main calendar's grid"},
        {f().ScaleTrack, "Scale", "status bar"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AccessibleText(c.control, QAccessible::Name), QString::fromUtf8(c.name)) << c.why;
    }
}

// Every input and output control of every tab is announced by a name (buttons and check boxes
// by their text), Qt's own parts aside.
TEST_F(AccessibilityTest, EveryInputAndOutputHasAName) {
    int checked = 0;
    for (QWidget* w : allWidgets()) {
        const bool control = qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                             qobject_cast<QComboBox*>(w) || qobject_cast<QTextEdit*>(w) ||
                             qobject_cast<QAbstractButton*>(w) || qobject_cast<QAbstractSlider*>(w) ||
                             qobject_cast<QAbstractItemView*>(w);
        if (!control || w->objectName().startsWith(QStringLiteral("qt_")) || w->objectName().isEmpty()) continue;
        ++checked;
        EXPECT_FALSE(AccessibleText(w, QAccessible::Name).trimmed().isEmpty()) << w->objectName().toStdString();
    }
    EXPECT_GT(checked, 120);
}

// A caption is linked to the control it captions, so that screen readers find it; on Linux
// that link names a combo box, whose own name is its entry.
TEST_F(AccessibilityTest, CaptionsLabelTheirControls) {
    const struct {
        QWidget* control;
        QLabel* caption;
    } cases[] = {
        {f().cbDateFormat, f().Label27}, {f().edDayofYear, f().Label1}, {f().sbEndYr, f().Label52},
        {f().memQuarters, f().Label66},  {f().edTZName, f().Label71},   {f().lblStartDate, f().Label33},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(c.control);
        ASSERT_NE(control, nullptr);
        QStringList labels;
        for (const auto& [label, relation] : control->relations(QAccessible::Label)) labels << label->text(QAccessible::Name);
        // A group box around the control labels it too.
        EXPECT_TRUE(labels.contains(c.caption->text())) << c.control->objectName().toStdString();
    }
    EXPECT_EQ(f().cbDateFormat->accessibleName(), QStringLiteral("Date Format"));
}

// A label that shows a result keeps its text as its name; its caption describes it.
TEST_F(AccessibilityTest, OutputLabelsKeepTheirTextAndAreDescribedByTheirCaption) {
    f().lblStartDate->setText(QStringLiteral("5/2/13"));
    EXPECT_EQ(AccessibleText(f().lblStartDate, QAccessible::Name), QStringLiteral("5/2/13"));
    EXPECT_EQ(AccessibleText(f().lblStartDate, QAccessible::Description), QStringLiteral("Start Date"));
}

// Tab walks the "Calculations" tab in reading order: the calendar (its year, then its grid),
// the time of day and the result under it, the weekday finder to its right, the offsets below.
TEST_F(AccessibilityTest, TabFollowsReadingOrderOnTheCalculationsTab) {
    showActive();
    f().TabControl1->setCurrentWidget(f().TabItem5);
    focusOn(f().Calendar2->findChild<QWidget*>(QStringLiteral("yearEdit")));
    const QStringList expected = {
        QStringLiteral("yearEdit"), QStringLiteral("qt_calendar_calendarview"),
        QStringLiteral("nbHour"),   QStringLiteral("nbMin"),      QStringLiteral("nbSec"),
        QStringLiteral("edAddSub"), QStringLiteral("cbNum"),      QStringLiteral("cbDay"),
        QStringLiteral("btnFind"),  QStringLiteral("memFind"),    QStringLiteral("sbsaYear"),
        QStringLiteral("sbsaMonth"), QStringLiteral("sbsaDay"),   QStringLiteral("sbsaHour"),
        QStringLiteral("sbsaMinute"), QStringLiteral("sbsaSecond"),
    };
    QStringList visited;
    for (int i = 0; i < expected.size(); ++i) {
        QWidget* w = focused();
        visited << (w ? w->objectName() : QStringLiteral("(none)"));
        press(Qt::Key_Tab);
    }
    EXPECT_EQ(visited, expected);
}

// Tab goes round the whole window in reading order, into the tab area and out of it again:
// the year panel's fields row by row, its calendar, the tabs and the controls of the shown
// tab, the scale slider, and back to the year box. Shift+Tab goes the same way back.
TEST_F(AccessibilityTest, TabGoesRoundTheWindowAndShiftTabBack) {
    showActive();
    const QStringList round = {
        QStringLiteral("spYear"),        QStringLiteral("edCentury"),     QStringLiteral("cbLeapYear"),
        QStringLiteral("edRoman"),       QStringLiteral("edFirst"),       QStringLiteral("ed1stMonYear"),
        QStringLiteral("edLast"),        QStringLiteral("ed1stMonMonth"), QStringLiteral("yearEdit"),
        QStringLiteral("qt_calendar_calendarview"), QStringLiteral("qt_tabwidget_tabbar"),
        QStringLiteral("edDate"),        QStringLiteral("edDaysAway"),    QStringLiteral("edShortDate"),
        QStringLiteral("edDaysinYear"),  QStringLiteral("edDayofYear"),   QStringLiteral("edLeftDayM"),
        QStringLiteral("edDaysLeft"),    QStringLiteral("edWeeksinYear"), QStringLiteral("edWeekofYear"),
        QStringLiteral("edWeeksLeft"),   QStringLiteral("edMonthsinYear"), QStringLiteral("edMonthofYear"),
        QStringLiteral("edMonthsLeft"),  QStringLiteral("edWeekDaysinMonth"), QStringLiteral("edDaysinMonth"),
        QStringLiteral("edweekends"),
        // The locale's other calendars (en_US: Julian, Hebrew, civil Islamic) and their button.
        QStringLiteral("edCalJulian"),   QStringLiteral("edCalHebrew"),   QStringLiteral("edCalIslamicCivil"),
        QStringLiteral("btnCalendars"),  QStringLiteral("ScaleTrack"),    QStringLiteral("spYear"),
    };
    focusOn(f().spYear);
    QStringList forward;
    for (int i = 0; i < round.size(); ++i) {
        forward << focused()->objectName();
        if (i + 1 < round.size()) press(Qt::Key_Tab);
    }
    EXPECT_EQ(forward, round);
    QStringList back;
    for (int i = 0; i < round.size(); ++i) {
        back.prepend(focused()->objectName());
        if (i + 1 < round.size()) press(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    EXPECT_EQ(back, round);
}

// Read-only texts take the focus from the Tab key, and the keyboard selects and copies them:
// Ctrl+A the whole text, Shift+End from the start the first line.
TEST_F(AccessibilityTest, ReadOnlyTextsAreSelectedAndCopiedWithTheKeyboard) {
    showActive();
    f().edDayofYear->setText(QStringLiteral("36"));
    f().memQuarters->setLines({u"Q1 1/1/13", u"Q2 1/4/13"});
    f().lblStartDate->setText(QStringLiteral("5/2/13"));
    const struct {
        QWidget* control;
        QWidget* tab;
        const char* all;
        const char* firstLine;
    } cases[] = {
        {f().edDayofYear, f().TabItem1, "36", "36"},
        {f().memQuarters, f().TabItem3, "Q1 1/1/13\nQ2 1/4/13", "Q1 1/1/13"},
        {f().lblStartDate, f().TabItem4, "5/2/13", "5/2/13"},
    };
    for (const auto& c : cases) {
        const std::string name = c.control->objectName().toStdString();
        f().TabControl1->setCurrentWidget(c.tab);
        EXPECT_TRUE(c.control->focusPolicy() & Qt::TabFocus) << name;
        focusOn(c.control);
        ASSERT_EQ(focused(), c.control) << name;
        QApplication::clipboard()->clear();
        press(Qt::Key_A, Qt::ControlModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.all)) << name;
        QApplication::clipboard()->clear();
        press(Qt::Key_Home, Qt::ControlModifier);
        press(Qt::Key_End, Qt::ShiftModifier);
        press(Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromUtf8(c.firstLine)) << name;
    }
}

// The context menu of a read-only edit and of a read-only memo offers Copy.
TEST_F(AccessibilityTest, ReadOnlyTextsOfferCopyInTheirContextMenu) {
    f().edJulian->setText(QStringLiteral("2456329"));
    f().edJulian->selectAll();
    std::unique_ptr<QMenu> editMenu(f().edJulian->createStandardContextMenu());
    f().memNxt->setLines({u"Easter 20/4/14"});
    f().memNxt->selectAll();
    std::unique_ptr<QMenu> memoMenu(f().memNxt->createStandardContextMenu());
    for (QMenu* menu : {editMenu.get(), memoMenu.get()}) {
        QAction* copy = nullptr;
        for (QAction* a : menu->actions()) {
            if (a->text().remove(QLatin1Char('&')).startsWith(QStringLiteral("Copy"))) copy = a;
        }
        ASSERT_NE(copy, nullptr);
        EXPECT_TRUE(copy->isEnabled());
        QApplication::clipboard()->clear();
        copy->trigger();
        EXPECT_FALSE(QApplication::clipboard()->text().isEmpty());
    }
}

// A dark desktop palette reaches every control: none keeps colours of its own, and the margin
// around the tab area is painted in the palette's window colour.
TEST_F(AccessibilityTest, TheWindowFollowsADarkPalette) {
    const QPalette light = QApplication::palette();
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x10, 0x10, 0x10));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    QApplication::setPalette(dark);
    window->show();
    QApplication::processEvents();
    for (QWidget* w : allWidgets()) {
        if (!w->isEnabled()) continue;
        EXPECT_TRUE(w->styleSheet().isEmpty()) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::Window), dark.color(QPalette::Window)) << w->objectName().toStdString();
        EXPECT_EQ(w->palette().color(QPalette::Text), dark.color(QPalette::Text)) << w->objectName().toStdString();
    }
    const QImage tabArea = f().ScaleRoot->grab().toImage();
    EXPECT_EQ(tabArea.pixelColor(1, 1), dark.color(QPalette::Window));
    QApplication::setPalette(light);
}

// A new desktop font reaches the window, while the outline's own fonts keep what they mean:
// the bold fields, the 12 pt year fields and the 36 pt bold italic name.
TEST_F(AccessibilityTest, TheWindowFollowsTheDesktopFontAndKeepsItsOwn) {
    const QFont before = QApplication::font();
    QFont desktop = before;
    desktop.setPointSize(15);
    QApplication::setFont(desktop);
    QApplication::processEvents();  // the embedded tab area takes it from the scene, later
    EXPECT_EQ(f().edFirst->font().pointSize(), 15);
    EXPECT_EQ(f().edDayofYear->font().pointSize(), 15);
    EXPECT_EQ(f().Label1->font().pointSize(), 15);
    EXPECT_TRUE(f().edDate->font().bold());
    EXPECT_EQ(f().edDate->font().pointSize(), 15);
    EXPECT_EQ(f().edCentury->font().pointSize(), 12);
    EXPECT_EQ(f().edRoman->font().pointSize(), 12);
    EXPECT_EQ(f().Label67->font().pointSize(), 36);
    EXPECT_TRUE(f().Label67->font().bold() && f().Label67->font().italic());
    QApplication::setFont(before);
}

}  // namespace
