// The spin box: typed text cut and clamped, one change per keystroke that changes the text,
// steps by keys and buttons, and no change when the program sets the value it holds.
#include "controls/spin_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QStyleOptionSpinBox>
#include <QTest>

using quillory::controls::SpinBox;

// Stands with QString in the global namespace, where GoogleTest's lookup can find it.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Opens the editor and the style option to the test, to type and to find the buttons.
struct Box : SpinBox {
    using SpinBox::lineEdit;
    // Asks the style where it puts the button, so the click lands whatever the style's layout is.
    // The answer depends on the box's size, so call this after Make. The option is filled by a
    // protected method, which is why it is done in a subclass.
    QPoint button(QStyle::SubControl which) {
        QStyleOptionSpinBox option;
        initStyleOption(&option);
        return style()->subControlRect(QStyle::CC_SpinBox, &option, which, this).center();
    }
};

struct Shape {
    double minimum, maximum;
    bool fractions;
};
// Whole numbers only: a typed point is refused, and 1629.7 from the program is cut to 1629.
constexpr Shape kYear{0, 9999, false};       // spYear
// The minimum is above zero, so a typed 0 gives the value 1 while the text still shows "0".
constexpr Shape kMonth{1, 12, true};         // sbStartMth
// A range below zero, which lets the rows type a minus sign.
constexpr Shape kOffset{-9999, 9999, true};  // sbsaDay

// The range and the fraction setting come before the value, because setValue clamps and cuts by
// them. The size and the showing are for the rows that click a button.
void Make(Box& box, Shape shape, double value) {
    box.setRange(shape.minimum, shape.maximum);
    box.setTakesFractions(shape.fractions);
    box.setValue(value);
    box.resize(120, 30);
    box.show();
}

// Empties the text as the user would (one keystroke), then types.
void Retype(Box& box, const QString& keys) {
    // The selection makes the Backspace a single change: "1629" goes in one keystroke, and the
    // rows count on that.
    box.lineEdit()->selectAll();
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClicks(&box, keys);
}

}  // namespace

TEST(SpinBox, TypingRaisesAChangePerKeystrokeAndSetsTheCutClampedValue) {
    // A keystroke counts when it alters the text, even if the value stays. For "2.567" the
    // emptying and five keys make 6 changes, though the last key leaves the value at 2.56.
    const struct {
        Shape shape;
        double start;
        const char* keys;
        double value;
        const char* text;
        int changes;  // the emptying keystroke included
        const char* why;
    } cases[] = {
        {kYear, 1629, "2013", 2013, "2013", 5, "a year digit by digit"},
        {kYear, 1629, "99999", 9999, "99999", 6, "clamped to the maximum; the text stays as typed"},
        {kMonth, 1, "2.567", 2.56, "2.567", 6, "cut, not rounded, to two decimals"},
        {kMonth, 5, "0", 1, "0", 2, "clamped to the minimum"},
        {kOffset, 0, "-1.5", -1.5, "-1.5", 5, "a negative fraction"},
        {kYear, 1629, "12a.", 12, "12", 3, "letters and a point are refused: no keystroke, no change"},
        {kYear, 1629, "", 1629, "", 1, "an empty text keeps the value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Box box;
        Make(box, c.shape, c.start);
        // Started after Make, whose own setValue may raise a change.
        QSignalSpy changes(&box, &SpinBox::valueChanged);
        Retype(box, QString::fromUtf8(c.keys));
        // Compared exactly, so the cut value has to be the same double as the literal 2.56, not
        // one close to it.
        EXPECT_EQ(box.value(), c.value);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(SpinBox, EachKeystrokeShowsItsOwnValueToTheHandler) {
    Box box;
    Make(box, kYear, 1629);
    std::vector<double> seen;
    // Reads the value inside the handler, so it must already be the new one when the signal is
    // raised; a spy's count would not show a late update.
    QObject::connect(&box, &SpinBox::valueChanged, [&] { seen.push_back(box.value()); });
    Retype(box, QStringLiteral("2013"));
    // The first entry is the emptying, which keeps 1629. The digits then give 2, 20, 201 and 2013.
    EXPECT_EQ(seen, (std::vector<double>{1629, 2, 20, 201, 2013}));
}

TEST(SpinBox, KeysButtonsAndTheProgramStepAndSet) {
    // The text shows two decimals only for a value with a fraction: 1.5 gives "1.50" but 12 gives
    // "12". The cut must allow for binary rounding, as 3.29 has no exact double and must not end
    // as 3.28.
    const struct {
        Shape shape;
        double start;
        void (*act)(Box&);
        double value;
        const char* text;
        int changes;
        const char* why;
    } cases[] = {
        {kYear, 1629, [](Box& b) { QTest::keyClick(&b, Qt::Key_Up); }, 1630, "1630", 1, "up key"},
        {kMonth, 2.5, [](Box& b) { QTest::keyClick(&b, Qt::Key_Down); }, 1.5, "1.50", 1, "down key keeps the fraction"},
        {kMonth, 12, [](Box& b) { QTest::keyClick(&b, Qt::Key_Up); }, 12, "12", 0, "at the maximum: no change"},
        {kYear, 1629, [](Box& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, b.button(QStyle::SC_SpinBoxUp)); }, 1630,
         "1630", 1, "the + button"},
        {kYear, 1629, [](Box& b) { QTest::mouseClick(&b, Qt::LeftButton, {}, b.button(QStyle::SC_SpinBoxDown)); }, 1628,
         "1628", 1, "the - button"},
        {kYear, 1629, [](Box& b) { b.setValue(2013); }, 2013, "2013", 1, "the program sets a new value"},
        {kYear, 1629, [](Box& b) { b.setValue(1629); }, 1629, "1629", 0, "the value it holds: nothing"},
        {kYear, 1629, [](Box& b) { b.setValue(1629.7); }, 1629, "1629", 0, "a whole box cuts the fraction"},
        {kMonth, 1, [](Box& b) { b.setValue(3.999); }, 3.99, "3.99", 1, "cut to two decimals"},
        {kMonth, 1, [](Box& b) { b.setValue(0.29 + 3); }, 3.29, "3.29", 1, "a hundredth stored just below stays"},
        {kMonth, 1, [](Box& b) { b.setValue(40); }, 12, "12", 1, "clamped"},
        {kOffset, 0, [](Box& b) { b.setValue(-2.5); }, -2.5, "-2.50", 1, "fractions show two decimals"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Box box;
        Make(box, c.shape, c.start);
        QSignalSpy changes(&box, &SpinBox::valueChanged);
        // The action takes the test's own Box, since the rows for the + and - buttons need its
        // button().
        c.act(box);
        EXPECT_EQ(box.value(), c.value);
        EXPECT_EQ(box.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(SpinBox, TheProgramShowsTheValueAgainOverATypedText) {
    Box box;
    Make(box, kYear, 1629);
    // Leaves the typed zeros in the text while the value is 50, so the two differ in form but not
    // in number.
    Retype(box, QStringLiteral("0050"));
    EXPECT_EQ(box.value(), 50);
    // Begins after the typing, so the five changes from Retype stay out of the count.
    QSignalSpy changes(&box, &SpinBox::valueChanged);
    // The value is the one already held, yet the text must be written anew, from "0050" to "50".
    // Returning early on an equal value would leave the zeros, and raising a change would fail the
    // count below.
    box.setValue(50);
    EXPECT_EQ(box.text(), QStringLiteral("50"));
    EXPECT_EQ(changes.count(), 0);
}
