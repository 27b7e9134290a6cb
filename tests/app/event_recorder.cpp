// Records the window as the user sees it after each event of a few of the soak test's rounds:
// every named control's text, check mark and value that changed, and every message shown; at the
// end, after the window has closed, the settings file it saved. Two builds driven through the
// same events give records that compare line by line (diff). Run by hand, not by ctest:
//   QT_QPA_PLATFORM=offscreen TZ=UTC LANG=en_US.UTF-8 QUILLORY_RECORD=record.txt
//     [QUILLORY_RECORD_ROUNDS=3] ./build/tests/app/record_events
#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QFile>
#include <QGroupBox>
#include <QTextEdit>
#include <QTextStream>

#include <map>

#include "app/presentation/fly_in.h"
#include "services/settings_path.h"
#include "tests/app/user_rounds.h"

using namespace quillory;

namespace {

// The control's name with those of the named controls it stands in: "GroupBox6/sbStartYr".
QString PathOf(const QWidget* w, const QWidget* top) {
    QStringList names;
    for (const QWidget* p = w; p && p != top; p = p->parentWidget()) {
        if (!p->objectName().isEmpty()) names.prepend(p->objectName());
    }
    return names.join(QLatin1Char('/'));
}

// Everything a control shows or holds that a user can see.
QString StateOf(const QWidget* w) {
    QStringList parts;
    if (auto* c = qobject_cast<const controls::MonthCalendar*>(w)) parts << QString::number(c->value(), 'g', 17);
    if (auto* b = qobject_cast<const controls::SpinBox*>(w)) parts << QString::number(b->value(), 'g', 17);
    if (auto* b = qobject_cast<const controls::NumberBox*>(w)) parts << QString::number(b->value());
    if (auto* b = qobject_cast<const QAbstractSpinBox*>(w)) parts << b->text();
    if (auto* c = qobject_cast<const QComboBox*>(w)) {
        parts << QString::number(c->currentIndex());
        for (int i = 0; i < c->count(); ++i) parts << c->itemText(i);
    }
    if (auto* e = qobject_cast<const QLineEdit*>(w)) parts << e->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) parts << t->toPlainText();
    if (auto* l = qobject_cast<const QLabel*>(w)) parts << l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) {
        parts << b->text();
        if (b->isCheckable()) parts << QLatin1String(b->isChecked() ? "checked" : "clear");
    }
    if (auto* g = qobject_cast<const QGroupBox*>(w)) parts << g->title();
    if (auto* c = qobject_cast<const QCalendarWidget*>(w)) {
        parts << c->selectedDate().toString(Qt::ISODate) << QString::number(c->yearShown())
              << QString::number(c->monthShown()) << QString::number(c->firstDayOfWeek())
              << QString::number(c->verticalHeaderFormat());
    }
    if (auto* t = qobject_cast<const QTabWidget*>(w)) parts << QString::number(t->currentIndex());
    if (auto* s = qobject_cast<const QAbstractSlider*>(w)) parts << QString::number(s->value());
    return parts.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
}

struct EventRecorder : UserRoundsTest {
    QFile file;
    QTextStream out;
    std::map<QString, QString> last;
    std::size_t messagesSeen = 0;

    void SetUp() override {
        app::SetFlyInDuration(30);
        UserRoundsTest::SetUp();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        file.setFileName(qEnvironmentVariable("QUILLORY_RECORD"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << "QUILLORY_RECORD names no file to write";
        out.setDevice(&file);
        afterEvent("start");
        if (!f().cbAnimate->isChecked()) key(f().cbAnimate, Qt::Key_Space);
    }
    void TearDown() override {
        UserRoundsTest::TearDown();
        app::SetFlyInDuration(2000);
    }

    std::map<QString, QString> snapshot() {
        std::map<QString, QString> state;
        state[QStringLiteral("Form1 caption")] = window->windowTitle();
        const QList<QWidget*> controls = window->findChildren<QWidget*>() + f().ControlRoot->findChildren<QWidget*>();
        for (const QWidget* w : controls) {
            if (w->objectName().isEmpty()) continue;
            const QWidget* top = f().ControlRoot->isAncestorOf(w) ? f().ControlRoot : window.get();
            state[PathOf(w, top)] = StateOf(w);
        }
        return state;
    }

    void afterEvent(const char* kind) override {
        out << '#' << events << ' ' << kind << '\n';
        std::map<QString, QString> now = snapshot();
        for (const auto& [path, state] : now) {
            const auto before = last.find(path);
            if (before == last.end() || before->second != state) out << "  " << path << " = " << state << '\n';
        }
        last = std::move(now);
        for (; messagesSeen < shown.size(); ++messagesSeen) {
            out << "  message: " << QString::fromStdU16String(shown[messagesSeen]) << '\n';
        }
    }
};

TEST_F(EventRecorder, RecordsTheWindowAfterEachEvent) {
    const int rounds = qEnvironmentVariableIsSet("QUILLORY_RECORD_ROUNDS")
                           ? qEnvironmentVariableIntValue("QUILLORY_RECORD_ROUNDS")
                           : 3;
    for (int round = 0; round < rounds; ++round) {
        out << "== round " << round << '\n';
        runRound(round);
    }
    window->close();
    afterEvent("closed");
    QFile settings(services::SettingsFilePath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    out << "== settings file\n" << QString::fromUtf8(settings.readAll());
    out.flush();
}

}  // namespace
