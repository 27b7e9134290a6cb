// The peer of the window's start-up benchmark: a plain Qt Widgets program with a tab widget of
// eight tabs and as many line edits as the window has (66), at the window's size, that quits as
// the window does under QUILLORY_QUIT_AFTER_SHOW=1, once its first frame is painted.
#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

namespace {

constexpr int kTabs = 8;
constexpr int kLineEdits = 66;

class QuitAfterFirstPaint : public QObject {
public:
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
    QApplication app(argc, argv);
    QMainWindow window;
    auto* tabs = new QTabWidget(&window);
    QGridLayout* grids[kTabs];
    for (int t = 0; t < kTabs; ++t) {
        auto* page = new QWidget(tabs);
        grids[t] = new QGridLayout(page);
        tabs->addTab(page, QStringLiteral("Tab %1").arg(t + 1));
    }
    for (int i = 0; i < kLineEdits; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("%1").arg(i));
        edit->setReadOnly(i % 2 == 0);
        grids[i % kTabs]->addWidget(edit, i / kTabs / 2, i / kTabs % 2);
    }
    window.setCentralWidget(tabs);
    window.resize(580, 635);
    QuitAfterFirstPaint quitter;
    if (qEnvironmentVariableIntValue("QUILLORY_QUIT_AFTER_SHOW") > 0) window.installEventFilter(&quitter);
    window.show();
    return app.exec();
}
