#pragma once
// A top-level window with a lower limit on its outer size (frame and caption included), which
// applies whenever its bounds are set, by the program or by the user resizing.

#include <QMainWindow>

namespace quillory::app {

class ConstrainedForm : public QMainWindow {
    Q_OBJECT
public:
    using QMainWindow::QMainWindow;

    // The smallest outer size the window can be given; it takes effect from the next change of
    // the window's bounds.
    void setOuterMinimumSize(QSize size);

protected:
    bool event(QEvent* event) override;

private:
    void applyOuterMinimum();

    QSize outerMinimum_;
};

}  // namespace quillory::app
