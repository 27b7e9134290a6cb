// The status-bar clock under a right-to-left locale (run under LANG=ar_EG): its text stays as
// built, right-to-left marks and all, while the date and the time are drawn each in an isolate,
// so the date reads day, month, year from the right instead of being pulled apart by the fixed
// left-to-right words around it.
#include <gtest/gtest.h>

#include <QTextLayout>

#include "app/presentation/status_clock.h"
#include "tests/app/fixed_clock_window.h"

using namespace quillory;

namespace {

struct StatusClockRtlTest : FixedClockWindowTest {};

// Where a text's character stands when drawn in a left-to-right line, as a label draws.
struct DrawnLine {
    explicit DrawnLine(const QString& text, const QFont& font) : layout(text, font) {
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        layout.setTextOption(option);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
    }
    // The x of the left edge of the character at the first index of `part`.
    qreal xOf(const QString& part, qsizetype from = 0) const {
        const qsizetype at = layout.text().indexOf(part, from);
        EXPECT_GE(at, 0) << part.toStdString();
        const QTextLine line = layout.lineAt(0);
        return std::min(line.cursorToX(static_cast<int>(at)), line.cursorToX(static_cast<int>(at + 1)));
    }
    QTextLayout layout;
};

}  // namespace

TEST_F(StatusClockRtlTest, TheDateReadsInItsOwnDirection) {
    ASSERT_EQ(QLocale::system().textDirection(), Qt::RightToLeft) << "run under LANG=ar_EG.UTF-8";
    app::Timer1Timer(f());
    controls::IsolatingLabel* clock = f().lblDateTime;
    const QString text = clock->text();
    ASSERT_TRUE(text.startsWith(QStringLiteral(" Date: "))) << text.toStdString();
    EXPECT_TRUE(text.contains(QChar(0x200F))) << "the locale's marks are kept in the text";
    EXPECT_EQ(clock->shownText().remove(QChar(0x2068)).remove(QChar(0x2069)), text) << "only isolates are added";

    // The fixed clock reads 5 February 2013: the date is "5/2/2013" with marks.
    const DrawnLine drawn(clock->shownText(), clock->font());
    const qreal date = drawn.xOf(QStringLiteral("Date:"));
    const qreal year = drawn.xOf(QStringLiteral("2013"));
    const qreal month = drawn.xOf(QStringLiteral("2"), text.indexOf(QChar(0x200F)));
    const qreal day = drawn.xOf(QStringLiteral("5"));
    const qreal time = drawn.xOf(QStringLiteral("Time:"));
    EXPECT_LT(date, year);
    EXPECT_LT(year, month) << "from the right: day, month, year";
    EXPECT_LT(month, day);
    EXPECT_LT(day, time) << "the date stays between its word and the time";
}
