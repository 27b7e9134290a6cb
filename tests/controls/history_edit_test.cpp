// The history edit: what it keeps (the latest entries, newest first, each once) and how Up and
// Down walk them and come back to the typed line.
#include "controls/history_edit.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

using quillory::controls::HistoryEdit;

// Kept in the global namespace, where QString lives, so that GoogleTest's lookup finds it and
// prints texts in quotes.
void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace {

QStringList Split(const char* entries) {
    return QString::fromLatin1(entries).split(u',', Qt::SkipEmptyParts);
}

}  // namespace

TEST(HistoryEdit, KeepsTheLatestEntriesNewestFirstEachOnce) {
    const struct {
        int capacity;
        const char* remembered;  // oldest first, comma-separated
        const char* kept;        // newest first
        const char* why;
    } cases[] = {
        {3, "a,b", "b,a", "newest first"},
        {3, "a,b,c,d", "d,c,b", "the oldest falls out past the capacity"},
        {3, "a,b,a", "a,b", "an entry given again moves to the front"},
        {3, "a, a ,b", "b,a", "kept without the blanks around it, so the same entry"},
        {3, "a, ,b", "b,a", "a blank entry is not kept"},
    };
    for (const auto& c : cases) {
        HistoryEdit edit(c.capacity);
        // This split keeps blanks, unlike a trimmed list would: "a, a ,b" hands over "a", " a "
        // and "b", so the trimming and the dropping of blank entries are left to remember().
        for (const QString& entry : QString::fromLatin1(c.remembered).split(u',')) edit.remember(entry);
        EXPECT_EQ(edit.history(), Split(c.kept)) << c.why;
    }
}

TEST(HistoryEdit, UpAndDownWalkTheEntriesAndComeBackToTheTypedLine) {
    // The capacity of 20 is well above the three entries, so none falls out and the walk alone is
    // tested.
    HistoryEdit edit(20);
    for (const char* entry : {"old", "middle", "new"}) edit.remember(QString::fromLatin1(entry));
    // The unfinished line that the walk must put aside and give back at its lower end.
    QTest::keyClicks(&edit, QStringLiteral("draft"));
    // Started after the typing, so the five keystrokes of "draft" are not counted. QLineEdit
    // raises textEdited for the user's edits and not for setText.
    QSignalSpy edited(&edit, &QLineEdit::textEdited);
    const struct {
        Qt::Key key;
        const char* shown;
        const char* why;
    } steps[] = {
        {Qt::Key_Up, "new", "Up shows the newest entry first"},
        {Qt::Key_Up, "middle", ""},
        {Qt::Key_Up, "old", ""},
        {Qt::Key_Up, "old", "the walk stops at the oldest entry"},
        {Qt::Key_Down, "middle", "Down walks back"},
        {Qt::Key_Down, "new", ""},
        {Qt::Key_Down, "draft", "past the newest: the line as it was typed"},
        {Qt::Key_Down, "draft", "and no further"},
    };
    // The steps share one edit and each goes on from where the last one stopped, so their order
    // matters: a step added in the middle shifts those after it.
    for (const auto& s : steps) {
        QTest::keyClick(&edit, s.key);
        EXPECT_EQ(edit.text(), QString::fromLatin1(s.shown)) << s.why;
    }
    EXPECT_EQ(edited.count(), 0) << "walking is no typing";

    edit.startLine();
    EXPECT_TRUE(edit.text().isEmpty());
    // The list itself must survive startLine(); only the line and the place in the walk begin
    // afresh.
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.text(), QStringLiteral("new")) << "a new line walks from the newest entry again";
}
