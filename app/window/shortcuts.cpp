#include "app/window/shortcuts.h"

#include <QKeySequence>
#include <QShortcut>

#include <functional>

#include "app/dialogs/go_to_date_popup.h"
#include "services/event_relay.h"

namespace quillory::app {
namespace {

// Moves to the tab `step` away, wrapping around. The tab control raises its change event as for
// a click on the tab.
void StepTab(Form& f, int step) {
    const int count = f.TabControl1->count();
    f.TabControl1->setCurrentIndex((f.TabControl1->currentIndex() + step + count) % count);
}

void Bind(Form& f, const QKeySequence& keys, std::function<void()> action) {
    // The whole window, the embedded tab area included.
    auto* shortcut = new QShortcut(keys, f.Form1);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, f.Form1, [action = std::move(action)] {
        services::RunHandler(action);
    });
}

}  // namespace

void InstallShortcuts(Form& f) {
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)}) {
        Bind(f, keys, [&f] { StepTab(f, +1); });
    }
    // Shift+Tab is Backtab; on X11 the Shift is spent on it, so Ctrl+Shift+Tab arrives as
    // Ctrl+Backtab there, and as Ctrl+Shift+Backtab elsewhere. Ctrl+Shift+Tab itself is not
    // bound: X11 offers it too, and two matches would make the shortcut ambiguous.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                     QKeySequence(Qt::CTRL | Qt::Key_Backtab), QKeySequence(Qt::CTRL | Qt::Key_PageUp)}) {
        Bind(f, keys, [&f] { StepTab(f, -1); });
    }
    Bind(f, QKeySequence(Qt::CTRL | Qt::Key_Q), [&f] { f.Form1->close(); });
    Bind(f, QKeySequence(Qt::CTRL | Qt::Key_G), [&f] { OpenGoToDate(f); });

    // A push button outside a dialog takes Enter only as an auto-default button.
    for (QPushButton* go : {f.Button1, f.btnFind, f.btnTimeGo}) go->setAutoDefault(true);
}

}  // namespace quillory::app
