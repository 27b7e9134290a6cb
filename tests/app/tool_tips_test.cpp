// Tooltips through the real window: every input says what it does; a read-only field or memo
// line whose text is cut off shows the whole text, only then, following its text, size and font.
#include "app/window/tool_tips.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QToolTip>

#include "app/window/control_table.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;
using app::Form;

namespace {

// A pattern that writes dates longer than any field was made for.
const char* const kLongPattern = "dddd d mmmm yyyy \"(day\" y \"of the year, in the long form)\"";

struct ToolTipsTest : FixedClockWindowTest {
    void SetUp() override {
        FixedClockWindowTest::SetUp();
        f().cbAnimate->setChecked(false);  // tab changes without the fly-in
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        QToolTip::hideText();
        FixedClockWindowTest::TearDown();
    }

    // Commits the pattern as the custom entry and selects it, as the user does.
    void useCustomFormat(const char* pattern) {
        f().ceCustomFormat->clear();
        QTest::keyClicks(f().ceCustomFormat, QString::fromUtf8(pattern));
        QTest::keyClick(f().ceCustomFormat, Qt::Key_Return);
        f().cbDateFormat->setCurrentIndex(kCustomFormatIndex);
        Q_EMIT f().cbDateFormat->activated(kCustomFormatIndex);
        settle();
    }
    void showTab(QWidget* tab) {
        f().TabControl1->setCurrentWidget(tab);
        settle();
    }
    static void settle() { QApplication::processEvents(); }
};

// What a tooltip due at that point of the control shows: nothing, or its text.
QString TipAt(QWidget* control, QPoint point) {
    QToolTip::hideText();
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)) return QStringLiteral("<stale tooltip>");
    QHelpEvent event(QEvent::ToolTip, point, control->mapToGlobal(point));
    QApplication::sendEvent(control, &event);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString TipOf(QWidget* control) { return TipAt(control, control->rect().center()); }

// The point of a memo's viewport on its line.
QPoint OnLine(controls::Memo* memo, int line) {
    QTextCursor cursor(memo->document()->findBlockByNumber(line));
    return memo->cursorRect(cursor).center() + QPoint(2, 0);
}

bool IsInput(app::Kind kind) {
    using app::Kind;
    switch (kind) {
        case Kind::SpinBox:
        case Kind::NumberBox:
        case Kind::ComboBox:
        case Kind::ClearingEdit:
        case Kind::Calendar:
        case Kind::TrackBar:
        case Kind::Button:
        case Kind::RadioButton:
        case Kind::CheckBox:
        case Kind::Expander: return true;
        default: return false;
    }
}

}  // namespace

TEST_F(ToolTipsTest, EveryInputSaysInOneLineWhatItDoes) {
    int inputs = 0;
    for (const app::ControlRow& row : app::ControlTable()) {
        const QWidget* control = row.control(f());
        const QString name = QString::fromUtf16(row.name);
        SCOPED_TRACE(name.toStdString());
        if (IsInput(row.kind)) {
            ++inputs;
            EXPECT_FALSE(control->toolTip().isEmpty());
            EXPECT_FALSE(control->toolTip().contains(QLatin1Char('\n')));
        } else if (name == QLatin1String("edWorkingDays") || name == QLatin1String("lblWorkingDays")) {
            EXPECT_EQ(control->toolTip(), QStringLiteral("Working days from the start date to the end date, both counted "
                                                         "as WeekDays counts them, less the holidays"))
                << "the count says its rule, since the end date starts included";
        } else {
            EXPECT_TRUE(control->toolTip().isEmpty()) << "an output's tooltip is its whole text, when cut off";
        }
    }
    EXPECT_GE(inputs, 40);
}

// The cases the long pattern cuts off, and fields it leaves whole.
TEST_F(ToolTipsTest, ACutOffFieldShowsItsWholeTextAndAWholeOneNone) {
    const struct {
        QWidget* tab;  // nullptr: the year panel
        QLineEdit* Form::*field;
        bool longPattern;
        bool cutOff;
    } cases[] = {
        {nullptr, &Form::edFirst, false, false},
        {nullptr, &Form::edFirst, true, true},
        {nullptr, &Form::edLast, true, true},
        {nullptr, &Form::edCentury, true, false},
        {f().TabItem3, &Form::edNewYears, true, true},
        {f().TabItem3, &Form::edChristmas, true, true},
        {f().TabItem3, &Form::edChristmas, false, false},
        {f().TabItem3, &Form::edD2XMas, true, false},
        {f().TabItem7, &Form::edExample, true, true},
    };
    for (const auto& c : cases) {
        QLineEdit* field = f().*c.field;
        SCOPED_TRACE(field->objectName().toStdString() + (c.longPattern ? ", long pattern" : ""));
        useCustomFormat(c.longPattern ? kLongPattern : "d/m/y");
        if (c.tab) showTab(c.tab);
        EXPECT_EQ(TipOf(field), c.cutOff ? field->text() : QString());
    }
}

TEST_F(ToolTipsTest, TheAgeLineFromNineteenHundredShowsItsWholeText) {
    showTab(f().TabItem4);
    const struct {
        controls::SpinBox* box;
        double value;
    } inputs[] = {
        {f().sbStartYr, 1900}, {f().sbStartMth, 1}, {f().sbStartDay, 1}, {f().sbStartHr, 0},
        {f().sbStartMin, 0},   {f().sbStartSec, 0}, {f().sbEndYr, 2026}, {f().sbEndMth, 12},
        {f().sbEndDay, 31},    {f().SbEndHr, 23},   {f().sbEndMin, 59},  {f().sbEndSec, 59},
    };
    for (const auto& input : inputs) input.box->setValue(input.value);
    f().Button1->click();
    settle();
    const QString age = f().edAge->text();
    ASSERT_TRUE(age.endsWith(QStringLiteral("59 minutes 59 seconds"))) << age.toStdString();
    EXPECT_EQ(TipOf(f().edAge), age);
}

// The tip is asked for when it is due: it follows the text, the field's width and its font.
TEST_F(ToolTipsTest, TheTipFollowsTheTextTheWidthAndTheFont) {
    showTab(f().TabItem7);
    QLineEdit* example = f().edExample;
    useCustomFormat(kLongPattern);
    ASSERT_EQ(TipOf(example), example->text()) << "cut off at the window's first size";

    window->resize(1800, window->height());
    settle();
    EXPECT_EQ(TipOf(example), QString()) << "whole in a wide window, at width " << example->width();

    QFont larger = example->font();
    // Large enough for the text to be twice the field's width.
    const int times = 2 * example->width() / example->fontMetrics().horizontalAdvance(example->text()) + 1;
    larger.setPixelSize(QFontInfo(larger).pixelSize() * times);
    example->setFont(larger);
    settle();
    EXPECT_EQ(TipOf(example), example->text()) << "cut off again in a larger font";

    useCustomFormat("d/m/y");
    EXPECT_EQ(TipOf(example), QString()) << "a short text";
}

TEST_F(ToolTipsTest, AMemoLineCutOffShowsItsWholeTextAndAWholeOneNone) {
    showTab(f().TabItem3);
    controls::Memo* quarters = f().memQuarters;
    ASSERT_EQ(TipAt(quarters->viewport(), OnLine(quarters, 1)), QString()) << "the default format fits";

    useCustomFormat(kLongPattern);
    const QStringList lines = Lines(quarters);
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(TipAt(quarters->viewport(), OnLine(quarters, 1)), lines[1]);
    EXPECT_EQ(quarters->horizontalScrollBar()->value(), quarters->horizontalScrollBar()->minimum())
        << "a memo shows the beginnings of its lines";
    // Below the last line there is no line to show.
    EXPECT_EQ(TipAt(quarters->viewport(), QPoint(10, quarters->viewport()->height() - 2)), QString());
}

// The help of the custom patterns is shown disabled: its cut-off lines show too.
TEST_F(ToolTipsTest, TheDisabledHelpShowsItsCutOffLines) {
    showTab(f().TabItem7);
    controls::Memo* help = f().Memo1;
    ASSERT_FALSE(help->isEnabled());
    window->resize(window->minimumWidth(), window->height());
    settle();
    int cutOff = 0;
    for (int line = 0; line < help->document()->blockCount(); ++line) {
        const QString tip = TipAt(help->viewport(), OnLine(help, line));
        if (tip.isEmpty()) continue;
        ++cutOff;
        EXPECT_EQ(tip, help->document()->findBlockByNumber(line).text());
    }
    EXPECT_GT(cutOff, 0) << "at the window's least width the longest help lines are cut off";
}
