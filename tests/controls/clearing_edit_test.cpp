// The clearing edit: a text is committed on Enter or on focus loss after an edit, and by the
// clear button; a key release is raised after every key.
#include "controls/clearing_edit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QTest>

using quillory::controls::ClearingEdit;

// GoogleTest finds this printer by argument-dependent lookup, which searches the namespace of
// QString. It therefore has to stand outside the unnamed namespace below; moved in there, it would
// not be found and a failed comparison would lose the quoted text.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

// Hands the focus event straight to the edit instead of asking the window system for the focus, so
// the result does not depend on which window is active. sendEvent delivers before it returns and
// takes no ownership, which is why the event may live on the stack.
void Focus(ClearingEdit& edit, QEvent::Type type) {
    QFocusEvent event(type, Qt::TabFocusReason);
    QApplication::sendEvent(&edit, &event);
}
void FocusIn(ClearingEdit& edit) { Focus(edit, QEvent::FocusIn); }
void FocusOut(ClearingEdit& edit) { Focus(edit, QEvent::FocusOut); }

}  // namespace

TEST(ClearingEdit, CommitsOnEnterOrFocusLossAfterAnEditAndByItsClearButton) {
    // Each row gives the text set by the program, the action, and what must hold afterwards. Each
    // key pressed counts as one release whether or not it edits: "dd" and Return make 3.
    const struct {
        const char* start;
        void (*act)(ClearingEdit&);
        const char* text;
        int commits;
        int keyReleases;
        const char* why;
    } cases[] = {
        {"",
         [](ClearingEdit& e) {
             QTest::keyClicks(&e, QStringLiteral("dd"));
             QTest::keyClick(&e, Qt::Key_Return);
         },
         "dd", 1, 3, "typed, then Enter"},
        {"",
         [](ClearingEdit& e) {
             QTest::keyClicks(&e, QStringLiteral("dd"));
             QTest::keyClick(&e, Qt::Key_Enter);
         },
         "dd", 1, 3, "the keypad's Enter"},
        {"",
         [](ClearingEdit& e) {
             QTest::keyClicks(&e, QStringLiteral("mm"));
             FocusOut(e);
         },
         "mm", 1, 2, "typed, then the focus leaves"},
        {"",
         [](ClearingEdit& e) {
             QTest::keyClicks(&e, QStringLiteral("y"));
             QTest::keyClick(&e, Qt::Key_Return);
             // Return has already committed "y" and closed the edit, so this focus loss must find
             // nothing left to commit.
             FocusOut(e);
         },
         "y", 1, 2, "Enter then focus loss: one commit, nothing edited in between"},
        {"d", [](ClearingEdit& e) { QTest::keyClick(&e, Qt::Key_Return); }, "d", 0, 1, "Enter without an edit"},
        {"d",
         [](ClearingEdit& e) {
             // Left only moves the cursor. Its release is still counted, but the focus loss after
             // it has no edit to commit.
             QTest::keyClick(&e, Qt::Key_Left);
             FocusOut(e);
         },
         "d", 0, 1, "a key that edits nothing"},
        {"d", [](ClearingEdit& e) { QTest::mouseClick(e.clearButton(), Qt::LeftButton); }, "", 1, 0,
         "the clear button, no key event"},
        {"d",
         [](ClearingEdit& e) {
             QTest::mouseClick(e.clearButton(), Qt::LeftButton);
             FocusOut(e);
         },
         "", 1, 0, "the clear button's commit is not repeated on focus loss"},
        {"d",
         [](ClearingEdit& e) {
             e.setText(QStringLiteral("yy"));
             FocusOut(e);
         },
         "yy", 0, 0, "the program's text is no edit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        ClearingEdit edit;
        edit.setText(QString::fromUtf8(c.start));
        edit.show();
        FocusIn(edit);
        // Both spies start after the text and the focus are in place, so only what the action
        // raises is counted.
        QSignalSpy commits(&edit, &ClearingEdit::committed);
        QSignalSpy keyReleases(&edit, &ClearingEdit::keyReleased);
        c.act(edit);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(commits.count(), c.commits);
        EXPECT_EQ(keyReleases.count(), c.keyReleases);
    }
}

TEST(ClearingEdit, AnEditCountsOnlySinceTheFocusCameBack) {
    ClearingEdit edit;
    edit.show();
    FocusIn(edit);
    QTest::keyClicks(&edit, QStringLiteral("d"));
    // The spy may start after the typing because a keystroke alone commits nothing; the first
    // focus loss does.
    QSignalSpy commits(&edit, &ClearingEdit::committed);
    FocusOut(edit);
    FocusIn(edit);
    // No key came since the focus returned, so this second loss must leave the count at 1.
    FocusOut(edit);
    EXPECT_EQ(commits.count(), 1);
}

TEST(ClearingEdit, TheCommittedTextIsInPlaceWhenTheEventIsRaised) {
    ClearingEdit edit;
    edit.setText(QStringLiteral("d/m/y"));
    edit.show();
    FocusIn(edit);
    // A marker that is not empty: without it, a signal that was never raised would leave an empty
    // string and the test would pass.
    QString seen = QStringLiteral("<none>");
    QObject::connect(&edit, &ClearingEdit::committed, [&] { seen = edit.text(); });
    QTest::mouseClick(edit.clearButton(), Qt::LeftButton);
    EXPECT_EQ(seen, QString());
}
