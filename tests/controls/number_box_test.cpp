// The number box: whole numbers from 0 to its maximum, texts such as "07", mouse drags that
// raise one change on release, and no change when the program sets what the box holds.
#include "controls/number_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

using quillory::controls::NumberBox;

// In the global namespace with QString, so that GoogleTest picks it up for failed text
// comparisons.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// A minute box (0 to 59) holding `value`, shown so that it takes input.
struct Box {
    NumberBox box;
    explicit Box(int value) {
        // The maximum comes before the value, so that a start such as 57 is held to the range of
        // this box and not to the one it was created with.
        box.setMaximum(59);
        box.setValue(value);
        box.resize(60, 24);
        box.show();
    }
};

// Presses the left button at `from`, moves through `path` (each step one mouse movement) and
// releases at the last point. Returns the changes raised before the release.
int Drag(NumberBox& box, QPoint from, const std::vector<QPoint>& path, QSignalSpy& changes) {
    // Press, moves and release must come in this order on one box, since the drag is measured from
    // the press.
    QTest::mousePress(&box, Qt::LeftButton, {}, from);
    for (const QPoint& p : path) QTest::mouseMove(&box, p);
    // Read between the last movement and the release: afterwards the count would include the
    // change that the release raises.
    const int beforeRelease = static_cast<int>(changes.count());
    // Releasing at the last point adds no distance to the drag; an empty path becomes a plain
    // click.
    QTest::mouseRelease(&box, Qt::LeftButton, {}, path.empty() ? from : path.back());
    return beforeRelease;
}

}  // namespace

TEST(NumberBox, TypingRaisesAChangePerKeystroke) {
    // Changes follow the text and not only the value. For "07" the emptying, the 0 and the 7 make
    // 3, and for "4-x." the emptying and the 4 make 2, as refused keys raise nothing.
    const struct {
        int start;
        const char* keys;
        int value;
        const char* text;
        int changes;  // the emptying keystroke included
        const char* why;
    } cases[] = {
        {1, "07", 7, "07", 3, "a leading zero stays in the text"},
        {1, "99", 59, "99", 3, "clamped to the maximum; the text stays as typed"},
        {1, "4-x.", 4, "4", 2, "only digits are taken"},
        {30, "", 30, "", 1, "an empty text keeps the value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Box b(c.start);
        QSignalSpy changes(&b.box, &NumberBox::valueChanged);
        // With everything selected, one Backspace empties the text however long it is, so "30"
        // costs one change and not two.
        b.box.selectAll();
        QTest::keyClick(&b.box, Qt::Key_Backspace);
        QTest::keyClicks(&b.box, QString::fromUtf8(c.keys));
        EXPECT_EQ(b.box.value(), c.value);
        EXPECT_EQ(b.box.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(NumberBox, TheProgramAndTheKeysSetTheValueAndTheText) {
    // Setting "07" over "7" counts as a change although the value stays 7, while setting what is
    // already shown raises nothing.
    const struct {
        int start;
        void (*act)(NumberBox&);
        int value;
        const char* text;
        int changes;
        const char* why;
    } cases[] = {
        {7, [](NumberBox& b) { b.setValue(8); }, 8, "8", 1, "a new value"},
        {7, [](NumberBox& b) { b.setValue(7); }, 7, "7", 0, "the value it holds"},
        {7, [](NumberBox& b) { b.setValue(75); }, 59, "59", 1, "clamped"},
        {7, [](NumberBox& b) { b.setText(QStringLiteral("07")); }, 7, "07", 1, "another text, the same value"},
        {7, [](NumberBox& b) { b.setText(QStringLiteral("7")); }, 7, "7", 0, "the text it shows"},
        {7, [](NumberBox& b) { b.setText(QStringLiteral("12")); }, 12, "12", 1, "a text with a new value"},
        {7, [](NumberBox& b) { QTest::keyClick(&b, Qt::Key_Up); }, 8, "8", 1, "up key"},
        {0, [](NumberBox& b) { QTest::keyClick(&b, Qt::Key_Down); }, 0, "0", 0, "down key at 0: no change"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Box b(c.start);
        QSignalSpy changes(&b.box, &NumberBox::valueChanged);
        c.act(b.box);
        EXPECT_EQ(b.box.value(), c.value);
        EXPECT_EQ(b.box.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(changes.count(), c.changes);
    }
}

TEST(NumberBox, ADragStepsEachMovementAndRaisesOneChangeOnRelease) {
    // The distance comes from the application's settings, so the paths are built from it and not
    // from fixed pixels.
    const int far = QApplication::startDragDistance() + 2;  // the first movement starts the drag
    // The centre of the 60 by 24 box, which the helper above gives it.
    const QPoint o(30, 12);
    // Movements are counted, not pixels: three to the right take 10 to 13, although the first is
    // longer than the others. One right and one left end at 10 again, so the release raises
    // nothing. Two upwards from 57 would give 67 and stop at 59.
    const struct {
        int start;
        std::vector<QPoint> path;
        int value;
        int changes;
        const char* why;
    } cases[] = {
        {10, {o + QPoint(far, 0), o + QPoint(far + 3, 0), o + QPoint(far + 6, 0)}, 13, 1, "right: +1 per movement"},
        {10, {o - QPoint(far, 0), o - QPoint(far + 3, 0)}, 8, 1, "left: -1 per movement"},
        {10, {o - QPoint(0, far), o - QPoint(0, far + 3)}, 20, 1, "up: +5 per movement"},
        {10, {o + QPoint(0, far)}, 5, 1, "down: -5"},
        {10, {o + QPoint(far, 0), o + QPoint(far - 3, 0)}, 10, 0, "back where it started: no change"},
        {57, {o - QPoint(0, far), o - QPoint(0, far + 3)}, 59, 1, "stops at the maximum"},
        {10, {o + QPoint(1, 0)}, 10, 0, "a click with a tremble is no drag"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        Box b(c.start);
        QSignalSpy changes(&b.box, &NumberBox::valueChanged);
        // The spy is handed in so that the helper can read it in the middle of the drag.
        EXPECT_EQ(Drag(b.box, o, c.path, changes), 0);  // nothing while the button is down
        EXPECT_EQ(b.box.value(), c.value);
        EXPECT_EQ(b.box.text(), QString::number(c.value));
        // The count is now the total after the release, so a drag of several steps still gives 1.
        EXPECT_EQ(changes.count(), c.changes);
    }
}
