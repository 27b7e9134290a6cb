#include "controls/history_edit.h"

#include <QKeyEvent>

namespace quillory::controls {

HistoryEdit::HistoryEdit(int capacity, QWidget* parent) : QLineEdit(parent), capacity_(capacity) {}

void HistoryEdit::remember(const QString& entry) {
    const QString kept = entry.trimmed();
    if (kept.isEmpty()) return;
    history_.removeAll(kept);
    history_.prepend(kept);
    while (history_.size() > capacity_) history_.removeLast();
}

void HistoryEdit::startLine() {
    position_ = -1;
    typed_.clear();
    clear();
}

void HistoryEdit::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
        if (event->key() == Qt::Key_Up) return walk(+1);
        if (event->key() == Qt::Key_Down) return walk(-1);
    }
    QLineEdit::keyPressEvent(event);
}

// At either end the walk stays where it is: the oldest entry, or the typed line.
void HistoryEdit::walk(int step) {
    const int next = position_ + step;  // [-1, size - 1] after the checks below
    if (next < -1 || next >= history_.size()) return;
    if (position_ == -1) typed_ = text();
    position_ = next;
    setText(position_ == -1 ? typed_ : history_.at(position_));
}

}  // namespace quillory::controls
