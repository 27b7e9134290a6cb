/*
 * Sets the window's object name, caption and starting size, which resize leaves changeable.
 */
#include "app/main_window.h"

namespace quillory {

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quillory - Brindlewick"));
    resize(580, 635);
}

}  // namespace quillory
