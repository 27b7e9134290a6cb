/*
 * Decides when an edit counts as finished. User edits set edited_, which focus entry and each
 * commit reset, so Enter followed by leaving the box commits once. The clear button has its own
 * path, based on emptied_, and resets edited_ too, so that leaving the box afterwards does not
 * report the same clearing again.
 */
#include "controls/clearing_edit.h"

#include <QAction>
#include <QKeyEvent>
#include <QToolButton>

namespace quillory::controls {

ClearingEdit::ClearingEdit(QWidget* parent) : QLineEdit(parent) {
    setClearButtonEnabled(true);
    connect(this, &QLineEdit::textEdited, this, [this] { edited_ = true; });
    // The signal carries only the new text, so shown_ keeps the previous one to compare with: "ab"
    // to "" sets emptied_, while "" to "a" resets it.
    connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
        emptied_ = text.isEmpty() && !shown_.isEmpty();
        shown_ = text;
    });
    // Qt empties the text on the button's click, not on its action (which the button triggers
    // before the click): connected after Qt's own handler, this runs once the text is empty.
    if (QAbstractButton* clear = clearButton()) {
        connect(clear, &QAbstractButton::clicked, this, [this] {
            if (!emptied_ || !text().isEmpty()) return;
            emptied_ = false;
            edited_ = false;
            Q_EMIT committed();
        });
    }
}

QAbstractButton* ClearingEdit::clearButton() const {
    const QAction* action = clearAction();
    // A line edit can hold tool buttons for other actions as well, so the right one is recognised
    // by its action.
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (action && button->defaultAction() == action) return button;
    }
    return nullptr;
}

QAction* ClearingEdit::clearAction() const {
    return findChild<QAction*>(QStringLiteral("_q_qlineeditclearaction"));
}

void ClearingEdit::focusInEvent(QFocusEvent* event) {
    edited_ = false;
    QLineEdit::focusInEvent(event);
}

void ClearingEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    commitIfEdited();
}

void ClearingEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) commitIfEdited();
}

void ClearingEdit::keyReleaseEvent(QKeyEvent* event) {
    QLineEdit::keyReleaseEvent(event);
    Q_EMIT keyReleased();
}

void ClearingEdit::commitIfEdited() {
    if (!edited_) return;
    edited_ = false;
    Q_EMIT committed();
}

}  // namespace quillory::controls
