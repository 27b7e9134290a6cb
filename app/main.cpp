#include <QApplication>
#include <QIcon>
#include <QTimer>

#include "app/main_window.h"
#include "platform/user_locale.h"

namespace {

// QUILLORY_QUIT_AFTER_SHOW=1: quit as soon as the window has painted its first frame.
class QuitAfterFirstPaint : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    using namespace quillory;
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher (com.example.Quillory.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Quillory"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/resources/quillory.svg")));
    platform::InstallUserLocale();
    MainWindow window;
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariable("QUILLORY_QUIT_AFTER_SHOW") == QStringLiteral("1")) window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
