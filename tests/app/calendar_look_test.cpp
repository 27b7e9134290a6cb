// The calendars' look through the real window: with or without week numbers, in English and
// German, every day name fits its column and the week column has a header; the weekend colours
// stay readable on the calendar's base in either theme.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QImage>
#include <QTableView>
#include <QTest>

#include "app/presentation/theme.h"
#include "controls/calendar_look.h"
#include "controls/readable_colour.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;

namespace {

// The window is really shown here, because column widths and drawn pixels mean something only once
// the calendars are laid out. If the window is never exposed, the fatal assertion in SetUp keeps
// the test body from running.
struct CalendarLookTest : FixedClockWindowTest {
    void SetUp() override {
        FixedClockWindowTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }
    void TearDown() override {
        // ApplyTheme takes no window, so a theme chosen by a test could otherwise carry over into
        // the next one.
        app::ApplyTheme(app::Theme::System, services::ColorScheme::Unknown);
        FixedClockWindowTest::TearDown();
    }
    void showWeekNumbers(bool on) {
        // A click toggles the box, so it is made only when the state differs. Events are processed
        // in either case, which also settles a locale change made just before the call.
        if (f().cbweekNumbers->isChecked() != on) f().cbweekNumbers->click();
        QApplication::processEvents();
    }
};

// The gap the grid's delegate keeps on each side of a cell's text.
int CellMargin(const QWidget* view) {
    // Qt's item delegates pad text by this style metric plus one pixel; callers double it for the
    // two sides.
    return view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
}

// How many pixels of a cell differ from the colour of its corner (its background).
int InkIn(const QImage& image, QRect cell) {
    // The corner pixel stands for the background, so the rectangle passed in must have no text or
    // border line there.
    const QRgb background = image.pixel(cell.topLeft() + QPoint(1, 1));
    int ink = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops.
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        for (int x = cell.left(); x <= cell.right(); ++x) ink += image.pixel(x, y) != background;
    }
    return ink;
}

}  // namespace

// Measures every mix of two languages, week numbers off and on, and both calendars, since each of
// these changes the texts or the room for them.
TEST_F(CalendarLookTest, DayNamesAndTheWeekColumnFitAtTheCalendarsSize) {
    for (const char* name : {"en_US", "de_DE"}) {
        for (const bool weeks : {false, true}) {
            for (controls::MonthCalendar* calendar : {f().Calendar1, f().Calendar2}) {
                SCOPED_TRACE(std::string(name) + (weeks ? ", week numbers" : "") + ", " +
                             calendar->objectName().toStdString());
                // Calendar2 sits on a tab page, which must be the current one before its columns
                // are measured or grabbed.
                if (calendar == f().Calendar2) {
                    f().TabControl1->setCurrentWidget(f().TabItem5);
                    QApplication::processEvents();
                }
                calendar->grid()->setLocale(QLocale(QString::fromLatin1(name)));
                showWeekNumbers(weeks);
                QTableView* view = DayGrid(calendar);
                // With week numbers on, column 0 holds them and the days move to columns 1 to 7,
                // making eight in all.
                const int firstDay = weeks ? 1 : 0;
                ASSERT_EQ(view->model()->columnCount(), 7 + firstDay);
                for (int column = firstDay; column < 7 + firstDay; ++column) {
                    // The day names are row 0 of the grid's own model, so they are read like
                    // cells, each with its own font where the model gives one.
                    const QModelIndex header = view->model()->index(0, column);
                    const QString text = header.data(Qt::DisplayRole).toString();
                    const QVariant font = header.data(Qt::FontRole);
                    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
                    EXPECT_FALSE(text.isEmpty());
                    EXPECT_LE(metrics.horizontalAdvance(text) + 2 * CellMargin(view), view->columnWidth(column))
                        << text.toStdString() << " is cut off";
                }
                if (weeks) {
                    // The loop above starts after the week column, so its header is checked here:
                    // its width by the text, its presence by the pixels.
                    EXPECT_LE(view->fontMetrics().horizontalAdvance(controls::WeekHeaderText()) + 2 * CellMargin(view),
                              view->columnWidth(0));
                    const QImage shot = view->viewport()->grab().toImage();
                    // The cell is shrunk by a pixel on each side so that a border line is not
                    // counted as ink.
                    EXPECT_GT(InkIn(shot, view->visualRect(view->model()->index(0, 0)).adjusted(1, 1, -1, -1)), 0)
                        << "the week column's header is drawn";
                }
            }
        }
    }
}

// Where there is room, the names are the locale's short ones, not single letters.
TEST_F(CalendarLookTest, ShortDayNamesWhereTheyFit) {
    f().Calendar1->grid()->setLocale(QLocale(QStringLiteral("en_US")));
    showWeekNumbers(false);
    EXPECT_EQ(f().Calendar1->grid()->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames);
    // The week column takes room from the seven days, which makes this the tighter layout.
    showWeekNumbers(true);
    f().Calendar1->grid()->setLocale(QLocale(QStringLiteral("de_DE")));  // "Mo." and "Di.": two letters
    EXPECT_EQ(f().Calendar1->grid()->horizontalHeaderFormat(), QCalendarWidget::ShortDayNames)
        << "German short names fit beside the week column";
}

TEST_F(CalendarLookTest, WeekendColoursStayReadableInBothThemes) {
    for (const app::Theme theme : {app::Theme::Light, app::Theme::Dark}) {
        SCOPED_TRACE(app::ThemeName(theme).toStdString());
        app::ApplyTheme(theme, services::ColorScheme::Unknown);
        QApplication::processEvents();
        QCalendarWidget* grid = f().Calendar1->grid();
        const QColor base = grid->palette().color(QPalette::Base);
        // Confirms that the theme reached the grid; otherwise both rounds could measure the same
        // base colour.
        EXPECT_EQ(app::IsDark(grid->palette()), theme == app::Theme::Dark);
        for (const Qt::DayOfWeek day : {Qt::Saturday, Qt::Sunday}) {
            const QColor weekend = grid->weekdayTextFormat(day).foreground().color();
            EXPECT_GE(controls::ContrastRatio(weekend, base), controls::kReadableContrast);
            // Contrast alone would also pass for plain black or white text, so the hue is checked
            // separately.
            EXPECT_GT(weekend.red(), weekend.green()) << "still red";
        }
        // Text and base both come from the Disabled group, because the palette may hold other
        // colours for an enabled box.
        const QColor help = f().Memo1->palette().color(QPalette::Disabled, QPalette::Text);
        EXPECT_GE(controls::ContrastRatio(help, f().Memo1->palette().color(QPalette::Disabled, QPalette::Base)),
                  controls::kReadableContrast)
            << "the custom-format help is shown disabled";
    }
}
