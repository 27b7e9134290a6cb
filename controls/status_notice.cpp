/*
 * Shows a text in another control's place until a single-shot timer, restarted while the pointer
 * rests on the text, gives the place back.
 */
#include "controls/status_notice.h"

#include <QTimer>

namespace quillory::controls {

StatusNotice::StatusNotice(QWidget* parent) : QLabel(parent), timer_(new QTimer(this)) {
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setTextFormat(Qt::PlainText);
    hide();
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        if (underMouse()) {
            // Without an argument the last interval runs again in full.
            timer_->start();  // the user may be selecting the text
        } else {
            withdraw();
        }
    });
}

void StatusNotice::showFor(const QString& text, int milliseconds) {
    setText(text);
    if (replaced_) replaced_->hide();
    show();
    timer_->start(milliseconds);
}

void StatusNotice::withdraw() {
    // A call before the time is up must not leave the timer to fire later.
    timer_->stop();
    hide();
    if (replaced_) replaced_->show();
}

}  // namespace quillory::controls
