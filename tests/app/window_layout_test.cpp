// How the window looks at its default size: long outputs fit their fields, and no control is
// squeezed out of its place.
#include "app/window/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <QStyle>
#include <QStyleOptionFrame>

#include "datetime/clock.h"

using namespace quillory;
using app::Form;

namespace {

// Wednesday 24 September 2025: the longest weekday and month names in the display format.
LocalClockReading FixedNow() { return {2025, 9, 24, 10, 30, 15, 250}; }

// Each test gets a real window, shown at its default size under the clock of FixedNow, with a
// message callback that does nothing. A test brings up a tab with showTab, which also lets the
// tab's layout settle, and only then measures what is on it. Edits are judged by the width of a
// text against the room inside their frame, memos by whether their horizontal scroll bar gets a
// range. f() may only be used between SetUp and TearDown, while the window exists.
struct WindowLayoutTest : ::testing::Test {
    std::unique_ptr<MainWindow> window;

    void SetUp() override {
        // The clock is set before the window is built, so that whatever the window reads from it
        // during construction is already the fixed time.
        SetClockSource(FixedNow);
        window = std::make_unique<MainWindow>([](const std::u16string&) {});
        f().cbAnimate->setChecked(false);  // tab changes without the fly-in
        window->show();
        // show() leaves layout work waiting in the event queue. Until it has run, the widgets do
        // not have their final sizes.
        QApplication::processEvents();
    }
    void TearDown() override {
        // The window goes first, so that nothing in it can run once the fixed clock is gone.
        window.reset();
        SetClockSource(nullptr);
    }
    Form& f() { return window->form(); }

    void showTab(QWidget* tab) {
        f().TabControl1->setCurrentWidget(tab);
        // A page that was hidden gets its final geometry through queued events, and a width taken
        // before they ran could be a stale one.
        QApplication::processEvents();
    }
};

// The width an edit has for its text: inside its frame and the edit's own margins.
int TextRoom(const QLineEdit* edit) {
    // QLineEdit fills in this option itself in a protected method, so the parts that decide the
    // contents rectangle are set by hand here: the edit's rectangle, the frame width of the
    // current style and the sunken state.
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    option.state |= QStyle::State_Sunken;
    const QRect contents = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    // The inner margin is taken off at both ends: contents 200 pixels wide with no text margins
    // leave 196 for the text.
    return contents.width() - margins.left() - margins.right() - 2 * 2;  // 2: the edit's inner margin
}

bool Fits(const QLineEdit* edit, const QString& text) {
    // The edit's own font is measured, so a bold or italic field needs more room for the same
    // text. A text exactly as wide as the room still fits.
    return edit->fontMetrics().horizontalAdvance(text) <= TextRoom(edit);
}

TEST_F(WindowLayoutTest, TheLongestRealisticOutputsFitTheirFields) {
    const QString longestDate = QStringLiteral("Wednesday 30 of September 2026");
    const struct {
        QWidget* tab;
        QLineEdit* Form::*edit;
        QString text;
        const char* why;
    } cases[] = {
        {f().TabItem1, &Form::edFirst, longestDate, "first day of the year, display format"},
        {f().TabItem1, &Form::edLast, longestDate, "last day of the year, display format"},
        {f().TabItem1, &Form::ed1stMonYear, QStringLiteral("1 September 2025"), "day and month name"},
        {f().TabItem1, &Form::ed1stMonMonth, QStringLiteral("1 September 2025"), "day and month name"},
        {f().TabItem1, &Form::edRoman, QStringLiteral("MCMLXXXVIII"), "a long numeral of a recent year"},
        {f().TabItem1, &Form::edDate, QStringLiteral("Wednesday, 30 September 2026"), "long date, bold"},
        {f().TabItem1, &Form::edDaysAway, QStringLiteral("12345 days to go"), "distance in words"},
        {f().TabItem3, &Form::edNewYears, QStringLiteral("Wednesday 1 of January 2025"), "holiday date"},
        {f().TabItem3, &Form::edHalloween, QStringLiteral("Wednesday 31 of October 2029"), "holiday date"},
        {f().TabItem3, &Form::edChristmas, QStringLiteral("Wednesday 25 of December 2024"), "holiday date"},
        {f().TabItem5, &Form::edAddSub, longestDate + QStringLiteral("   10:30:15  AM"), "date and time, bold"},
        {f().TabItem6, &Form::edUT, longestDate + QStringLiteral("   10:30:15  AM"), "universal date and time"},
        {f().TabItem6, &Form::edTZName, QStringLiteral("Central European Summer Time"), "zone name"},
        {f().TabItem6, &Form::edTime, QStringLiteral("23 hours, 59 minutes, 59 seconds"), "bold italic"},
    };
    // The texts are measured without being put into the edits. A field that is too narrow does not
    // end the loop, so one run reports all of them with both widths.
    for (const auto& c : cases) {
        showTab(c.tab);
        const QLineEdit* edit = f().*c.edit;
        EXPECT_TRUE(Fits(edit, c.text)) << edit->objectName().toStdString() << " (" << c.why << "): "
                                        << edit->fontMetrics().horizontalAdvance(c.text) << " > "
                                        << TextRoom(edit);
    }
}

// Memos do not wrap: a line too long for the memo would need its horizontal scroll bar.
TEST_F(WindowLayoutTest, TheLongestRealisticLinesFitTheirMemos) {
    const struct {
        QWidget* tab;
        controls::Memo* Form::*memo;
        std::u16string line;
        const char* why;
    } cases[] = {
        {f().TabItem3, &Form::mem13, u"Friday 13 of September 2024", "the longest month of a Friday 13th"},
        {f().TabItem3, &Form::memNxt, u"Christmas:  Wednesday 25 of December 2024", "a holiday of next year"},
        {f().TabItem3, &Form::memQuarters, u"4:   Wednesday 1 of October 2025 - Wednesday 31 of December 2025",
         "the longest quarter line"},
        {f().TabItem5, &Form::memFind, u"Wednesday 30 of September 2026", "a weekday of each month"},
    };
    for (const auto& c : cases) {
        showTab(c.tab);
        controls::Memo* memo = f().*c.memo;
        // Unlike the edits above, the memo must really hold the line, because the range of its
        // scroll bar comes from its contents.
        memo->setLines({c.line});
        QApplication::processEvents();
        // A maximum of 0 means there is nothing to scroll to: the line fits the visible width.
        EXPECT_EQ(memo->horizontalScrollBar()->maximum(), 0) << memo->objectName().toStdString() << ": " << c.why;
    }
}

}  // namespace

// At every scale the slider offers, each tab's button can be clicked and every control of the
// tab shown lies where the view shows it or its scroll bars reach: the window grows as far as
// the screen allows, and the tab area scrolls beyond that.
TEST_F(WindowLayoutTest, EveryControlStaysReachableAtEveryScale) {
    QGraphicsView* view = f().ScaleRoot;
    QTabBar* bar = f().TabControl1->tabBar();
    for (const double scale : {1.0, 1.1, 1.5, 2.0}) {
        SCOPED_TRACE(scale);
        f().ScaleTrack->setValue(scale);
        QApplication::processEvents();
        const QRect free = window->screen()->availableGeometry();
        EXPECT_TRUE(window->frameGeometry().width() <= free.width() || window->width() == window->minimumWidth());
        const QRectF reachable = view->sceneRect();
        for (int i = 0; i < bar->count(); ++i) {
            const QRect button = bar->tabRect(i).translated(bar->mapTo(f().ControlRoot, QPoint()));
            const QRectF inScene = f().ControlRootItem->mapRectToScene(QRectF(button));
            ASSERT_TRUE(reachable.contains(inScene)) << "tab " << i;
            view->ensureVisible(inScene, 0, 0);
            QApplication::processEvents();
            const QPoint centre = view->mapFromScene(inScene.center());
            ASSERT_TRUE(view->viewport()->rect().contains(centre)) << "tab " << i;
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
            QApplication::processEvents();
            EXPECT_EQ(f().TabControl1->currentIndex(), i) << "a click on the button shows the tab";
            QWidget* page = f().TabControl1->currentWidget();
            for (const QWidget* control : page->findChildren<QWidget*>()) {
                if (!control->isVisibleTo(page) || control->objectName().isEmpty()) continue;
                const QRectF rect = f().ControlRootItem->mapRectToScene(
                    QRectF(QRect(control->mapTo(f().ControlRoot, QPoint()), control->size())));
                EXPECT_TRUE(reachable.contains(rect)) << control->objectName().toStdString() << " on tab " << i;
            }
        }
        view->ensureVisible(0, 0, 1, 1, 0, 0);
    }
    // Back at 100% nothing scrolls: the whole tab area shows, as it always did.
    f().ScaleTrack->setValue(1.0);
    QApplication::processEvents();
    EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(view->verticalScrollBar()->isVisible());
}
