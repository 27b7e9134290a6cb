#include "app/window/constrained_form.h"

#include <QEvent>

namespace quillory::app {

void ConstrainedForm::setOuterMinimumSize(QSize size) {
    outerMinimum_ = size;
    applyOuterMinimum();
}

// The frame is known only once the window is shown (and may arrive later, with a move): the
// client's minimum is the outer minimum less the frame.
void ConstrainedForm::applyOuterMinimum() {
    if (!outerMinimum_.isValid() || !isVisible()) return;
    const QSize frame = frameGeometry().size() - geometry().size();
    const QSize client = (outerMinimum_ - frame).expandedTo(QSize(0, 0));
    if (client != minimumSize()) setMinimumSize(client);
}

bool ConstrainedForm::event(QEvent* event) {
    const bool result = QMainWindow::event(event);
    if (event->type() == QEvent::Show || event->type() == QEvent::Move || event->type() == QEvent::Resize) {
        applyOuterMinimum();
    }
    return result;
}

}  // namespace quillory::app
