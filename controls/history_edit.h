#pragma once
// A one-line text input that walks the entries given before with the up and down keys, as a
// shell's prompt does: Up shows the next older entry, Down the next newer one and, past the
// newest, the line as it was typed before the walk began. Walking sets the text (textChanged(),
// no textEdited()); typing does not end the walk.
//
// The history holds the latest `capacity` entries, newest first. An entry is kept without the
// blanks around it; an empty one is not kept, and one already held moves to the front instead
// of standing twice.

#include <QLineEdit>
#include <QStringList>

namespace quillory::controls {

class HistoryEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HistoryEdit(int capacity, QWidget* parent = nullptr);

    void remember(const QString& entry);
    const QStringList& history() const { return history_; }

    // An empty line, the walk before the newest entry.
    void startLine();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void walk(int step);

    int capacity_;
    QStringList history_;
    int position_ = -1;  // the entry shown; -1 for the typed line
    QString typed_;      // the typed line, kept while an entry is shown
};

}  // namespace quillory::controls
