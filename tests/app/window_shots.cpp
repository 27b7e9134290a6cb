// Screenshots of the real window for looking at, run by hand (not by ctest), best under Xvfb
// with the xcb platform:
//   window_shots <folder> <name> [theme System|Light|Dark] [weeks 0|1] [link|flyin|holidays|zonesearch|scale=1.5|cells=hebrew]
// saves <folder>/<name>-tab<N>.png for each of the seven tabs, under a fixed clock, in the
// user's locale. "link" also shows the notice of a link that no program took; "flyin" instead
// saves <name>-flyin.png halfway through a tab's fly-in and <name>-about.png with the about
// panel turning.
#include <QFile>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/presentation/fly_in.h"
#include "app/parts/world_clock.h"
#include "app/presentation/theme.h"
#include "app/window/main_window.h"
#include "app/handlers/other_calendars.h"
#include "app/handlers/working_days_handlers.h"
#include "toolkit/holiday_presets.h"
#include "datetime/clock.h"
#include "services/settings_path.h"
#include "services/shell.h"
#include "services/user_locale.h"

using namespace quillory;

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const QStringList args = QApplication::arguments();
    if (args.size() < 3) return 2;
    const QDir folder(args[1]);
    const QString name = args[2];
    const QTemporaryDir settings;
    services::SetSettingsFileOverride(QFile::encodeName(settings.filePath(QStringLiteral("quillory.ini"))).toStdString());
    SetClockSource([] { return LocalClockReading{2026, 12, 16, 10, 30, 15, 250}; });
    services::InstallUserLocale();
    services::SetShellOpener([](const QString&) { return false; });

    MainWindow window([](const std::u16string&) {});
    app::Form& f = window.form();
    f.cbAnimate->setChecked(false);
    if (args.size() > 3) {
        f.cbTheme->setCurrentIndex(static_cast<int>(app::ThemeNamed(args[3])));
        app::cbThemeChange(f);
    }
    if (args.size() > 4 && args[4] == QStringLiteral("1")) f.cbweekNumbers->click();
    // A world clock of a few zones, with a tooltip's zone among them.
    app::SetPinnedZones(f, QStringLiteral("Asia/Tokyo,America/New_York,Australia/Lord_Howe,Asia/Kathmandu,Europe/London"));
    f.Expander1->setExpanded(true);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 1;
    QTest::qWait(1100);  // the status-bar clock has ticked
    if (args.size() > 5 && args[5] == QStringLiteral("link")) f.Button2->click();
    if (args.size() > 5 && args[5] == QStringLiteral("holidays")) {
        // The dialog with the United States' and England's holidays: long names among them.
        HolidaySet rules = HolidaySetOf(*FindHolidayPreset(u"us"));
        for (const HolidayRule& r : HolidaySetOf(*FindHolidayPreset(u"england-wales"))) rules.push_back(r);
        app::SetHolidays(f, rules, {QStringLiteral("DE-BY"), kPublicHolidays});
        // The calendar's marked days, one with its tooltip shown.
        QTest::qWait(300);
        window.grab().save(folder.filePath(name + QStringLiteral("-holidays-calendar.png")));
        f.btnHolidays->click();
        QTest::qWait(300);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QStringLiteral("HolidaysDialog") && w->isVisible()) {
                w->grab().save(folder.filePath(name + QStringLiteral("-holidays.png")));
                // The picker searching.
                if (auto* search = w->findChild<QLineEdit*>(QStringLiteral("edCountrySearch"))) search->setText(QStringLiteral("bay"));
                QTest::qWait(200);
                w->grab().save(folder.filePath(name + QStringLiteral("-holidays-search.png")));
            }
        }
        return 0;
    }
    // The main calendar's day cells with a second calendar's day numbers.
    if (args.size() > 5 && args[5].startsWith(QStringLiteral("cells="))) app::SetDayCellsCalendar(f, args[5].mid(6));
    if (args.size() > 5 && args[5].startsWith(QStringLiteral("scale="))) {
        f.ScaleTrack->setValue(args[5].mid(6).toDouble());
        QTest::qWait(300);
    }
    if (args.size() > 5 && args[5] == QStringLiteral("zonesearch")) {
        // The world clock's search offering the cities of a name, listed cities with their country.
        f.TabControl1->setCurrentWidget(f.TabItem6);
        f.edZoneSearch->setFocus();
        QTest::keyClicks(f.edZoneSearch, QStringLiteral("Spring"));
        QTest::qWait(300);
        window.grab().save(folder.filePath(name + QStringLiteral("-zonesearch.png")));
        f.worldClock->completer->popup()->grab().save(folder.filePath(name + QStringLiteral("-zonesearch-popup.png")));
        return 0;
    }
    if (args.size() > 5 && args[5] == QStringLiteral("flyin")) {
        f.TabControl1->setCurrentWidget(f.TabItem7);
        f.cbAnimate->setChecked(true);
        QTest::qWait(700);
        window.grab().save(folder.filePath(name + QStringLiteral("-about.png")));
        app::SetFlyInDuration(1600);
        // The fly-in runs the event loop until it is over: the shot is taken from inside it.
        QTimer::singleShot(500, &window, [&] {
            window.grab().save(folder.filePath(name + QStringLiteral("-flyin.png")));
        });
        f.TabControl1->setCurrentIndex(1);
        return 0;
    }
    for (int tab = 0; tab < f.TabControl1->count(); ++tab) {
        f.TabControl1->setCurrentIndex(tab);
        QTest::qWait(200);
        window.grab().save(folder.filePath(QStringLiteral("%1-tab%2.png").arg(name).arg(tab + 1)));
    }
    return 0;
}
