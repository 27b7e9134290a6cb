// A paste into the year box, then Tab, in the real window: the box keeps no text that is not
// its value, and the fields show the facts of the year the box then shows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include "tests/app/fixed_clock_window.h"

using namespace quillory;

namespace {

struct YearBoxPasteTest : FixedClockWindowTest {
    QLineEdit* edit() { return f().spYear->findChild<QLineEdit*>(); }

    // The box focused, its text selected and replaced by the clipboard's (Ctrl+V), then Tab.
    void pasteAndTab(const QString& text) {
        showActive();
        focusOn(f().spYear);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(edit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit(), Qt::Key_V, Qt::ControlModifier);
        ASSERT_EQ(edit()->text(), text) << "pasted";
        press(Qt::Key_Tab);
        ASSERT_NE(focused(), edit()) << "Tab left the box";
    }
};

TEST_F(YearBoxPasteTest, AfterAPasteAndTabTheBoxShowsTheValueItTook) {
    const struct {
        QString pasted;
        const char* shown;       // the box's text after Tab
        int calendarYear;        // where the main calendar then stands
        const char* roman;       // and the fields for that year
        size_t messages;         // year 9999 is refused further on: next year's holidays lie beyond it
        const char* why;
    } cases[] = {
        {QString(10000, QLatin1Char('9')), "9999", 9999, "MMMMMMMMMCMXCIX", 1, "10,000 nines: clamped to the maximum"},
        {QStringLiteral("123456"), "9999", 9999, "MMMMMMMMMCMXCIX", 1, "six digits"},
        {QStringLiteral("02016"), "2016", 2016, "MMXVI", 0, "a leading zero"},
        {QStringLiteral("2016"), "2016", 2016, "MMXVI", 0, "a year as it is"},
        {QStringLiteral("0999"), "999", 2013, "MMXIII", 0, "a year before 1629 is shown, and refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        f().spYear->setValue(2013);
        pasteAndTab(c.pasted);
        EXPECT_EQ(f().spYear->text(), QString::fromLatin1(c.shown));
        EXPECT_EQ(f().spYear->text(), f().spYear->textFromValue(f().spYear->value())) << "text and value agree";
        EXPECT_EQ(YearPart(f().Calendar1->value()), c.calendarYear);
        EXPECT_EQ(f().edRoman->text(), QString::fromLatin1(c.roman));
        EXPECT_EQ(shown, std::vector<std::u16string>(c.messages, u"Invalid argument to date encode."));
        shown.clear();
    }
}

}  // namespace
