#pragma once
// The clearing edit: a one-line text input with a built-in button that empties it.
//
// committed() is raised when Enter is pressed or the box loses the focus after its text was
// edited since it got the focus, and when the clear button empties a non-empty text.
// keyReleased() is raised after every key release while the box has the focus (the clear
// button raises none).

#include <QLineEdit>

class QAbstractButton;

namespace quillory::controls {

class ClearingEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ClearingEdit(QWidget* parent = nullptr);

    // The built-in button and its action (for tests and styling).
    QAbstractButton* clearButton() const;
    QAction* clearAction() const;

Q_SIGNALS:
    void committed();
    void keyReleased();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void commitIfEdited();

    bool edited_ = false;   // edited since the box got the focus
    bool emptied_ = false;  // the latest change emptied a non-empty text
    QString shown_;
};

}  // namespace quillory::controls
