// The window's program, loaded by the executable (main.cpp) when it opens the window.
#include <QApplication>
#include <QTimer>

#include <cstdio>

#include "app/presentation/deferred_icons.h"
#include "app/window/main_window.h"
#include "services/user_locale.h"

namespace {

QtMessageHandler qtsOwnHandler = nullptr;

// Qt's offscreen platform says at every window size hint that it keeps no such hints: a notice
// about the platform, not about the program, printed three times at each unattended start.
void QuietPlatformNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message == QLatin1String("This plugin does not support propagateSizeHints()")) return;
    qtsOwnHandler(type, context, message);
}

// QUILLORY_QUIT_AFTER_SHOW=1: quit as soon as the window has painted its first frame; a larger
// number N: N milliseconds after it (a window manager has framed the window by then). Qt closes
// the window on the way out, so the settings are saved as at any exit.
class QuitAfterFirstPaint : public QObject {
public:
    QuitAfterFirstPaint(int delay) : delay_(delay) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(delay_, qApp, &QCoreApplication::quit);
        }
        return false;
    }

private:
    int delay_;
};

}  // namespace

// Runs the window until it is closed; returns the program's exit status.
extern "C" __attribute__((visibility("default"))) int quillory_window_main(int argc, char* argv[]) {
    using namespace quillory;
    qtsOwnHandler = qInstallMessageHandler(QuietPlatformNotices);
    QApplication app(argc, argv);
    // Lets the desktop match the window to its launcher (com.example.Quillory.desktop) and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("com.example.Quillory"));
    QApplication::setWindowIcon(app::PictureIcon(QStringLiteral(":/resources/quillory.svg")));
    services::InstallUserLocale();
    const int quitAfter = qEnvironmentVariableIntValue("QUILLORY_QUIT_AFTER_SHOW");
    const bool unattended = quitAfter > 0;
    // An unattended run has nobody to close a message box (a failed save at exit would wait
    // for ever): its messages go to the standard error stream.
    services::ErrorDisplay display;
    if (unattended) {
        display = [](const std::u16string& message) {
            std::fprintf(stderr, "%s\n", QString::fromStdU16String(message).toUtf8().constData());
        };
    }
    MainWindow window(display);
    QuitAfterFirstPaint quitter(quitAfter > 1 ? quitAfter : 0);
    if (unattended) window.installEventFilter(&quitter);
    window.show();
    const int status = app.exec();
    // Settings that could not be saved are a failure, also when the message went to a box.
    return status == 0 && !window.settingsSaved() ? 1 : status;
}
