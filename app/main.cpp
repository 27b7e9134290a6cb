#include <QApplication>
#include <QIcon>

#include "app/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher (com.example.Quillory.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Quillory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/quillory.svg")));
    quillory::MainWindow window;
    window.show();
    return app.exec();
}
