#pragma once
// A notice in the status bar: a line of selectable text (so that an address in it can be copied)
// that stands in the place of another control for a few seconds and then gives it back. While the
// pointer rests on the notice it stays.

#include <QLabel>

class QTimer;

namespace quillory::controls {

class StatusNotice : public QLabel {
    Q_OBJECT
public:
    explicit StatusNotice(QWidget* parent = nullptr);

    // The control hidden while the notice shows (nullptr: none).
    void standIn(QWidget* control) { replaced_ = control; }
    // Shows the text for that long, from now; a notice already showing gives way to it.
    void showFor(const QString& text, int milliseconds);
    void withdraw();

    QTimer* timer() const { return timer_; }

private:
    QTimer* timer_;
    QWidget* replaced_ = nullptr;
};

}  // namespace quillory::controls
