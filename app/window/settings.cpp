#include "app/window/settings.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "app/handlers/work_calendar.h"
#include "app/parts/world_clock.h"
#include "app/presentation/theme.h"
#include "services/ini_file.h"
#include "services/settings_path.h"
#include "services/user_locale.h"

namespace quillory::app {
namespace {

using services::Setting;

// The window's outer rectangle centred on the primary screen's full rectangle.
QPoint DefaultPosition(const Form& form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return CentredPosition(screen ? screen->geometry().size() : QSize(), form.Form1->frameGeometry().size());
}

// A setting the window shows: how the record's value is put into the window, and taken back.
struct Binding {
    Setting name;
    void (*restore)(Form&);
    void (*take)(Form&);
};

// In the order of the record's rows.
const Binding kBindings[] = {
    {Setting::Top, [](Form& f) { f.Form1->move(f.Form1->x(), f.settings.integer(Setting::Top)); },
     [](Form& f) { f.settings.setInteger(Setting::Top, f.Form1->y()); }},
    {Setting::Left, [](Form& f) { f.Form1->move(f.settings.integer(Setting::Left), f.Form1->y()); },
     [](Form& f) { f.settings.setInteger(Setting::Left, f.Form1->x()); }},
    {Setting::WeekNumbers, [](Form& f) { f.cbweekNumbers->setChecked(f.settings.boolean(Setting::WeekNumbers)); },
     [](Form& f) { f.settings.setBoolean(Setting::WeekNumbers, f.cbweekNumbers->isChecked()); }},
    {Setting::FirstDayOfWeek, [](Form& f) { SetDayOfWeekIndex(f, f.settings.integer(Setting::FirstDayOfWeek)); },
     [](Form& f) { f.settings.setInteger(Setting::FirstDayOfWeek, DayOfWeekIndex(f)); }},
    {Setting::DateFormat, [](Form& f) { f.cbDateFormat->setCurrentIndex(f.settings.integer(Setting::DateFormat)); },
     [](Form& f) { f.settings.setInteger(Setting::DateFormat, f.cbDateFormat->currentIndex()); }},
    {Setting::Animate, [](Form& f) { f.cbAnimate->setChecked(f.settings.boolean(Setting::Animate)); },
     [](Form& f) { f.settings.setBoolean(Setting::Animate, f.cbAnimate->isChecked()); }},
    {Setting::CustomFormat,
     [](Form& f) { f.cbDateFormat->setItemText(kCustomFormatIndex, f.settings.text(Setting::CustomFormat)); },
     [](Form& f) { f.settings.setText(Setting::CustomFormat, f.cbDateFormat->itemText(kCustomFormatIndex)); }},
    {Setting::Theme,
     [](Form& f) { f.cbTheme->setCurrentIndex(static_cast<int>(ThemeNamed(f.settings.text(Setting::Theme)))); },
     [](Form& f) {
         // A name without an entry shows as "System": only a choice made since replaces it.
         const auto theme = static_cast<Theme>(std::max(f.cbTheme->currentIndex(), 0));
         if (theme != ThemeNamed(f.settings.text(Setting::Theme))) f.settings.setText(Setting::Theme, ThemeName(theme));
     }},
    // The seven days of [WorkingDays] at once.
    {Setting::WorkMonday, [](Form& f) { SetWorkingWeek(f, f.settings.workingWeek()); },
     [](Form& f) { f.settings.setWorkingWeek(WorkingWeekOf(f)); }},
    {Setting::WorldClockZones, [](Form& f) { SetPinnedZones(f, f.settings.text(Setting::WorldClockZones)); },
     [](Form& f) { f.settings.setText(Setting::WorldClockZones, PinnedZones(f)); }},
};

}  // namespace

// Halves truncated toward zero: a difference of -75 gives -37.
QPoint CentredPosition(QSize screen, QSize window) {
    return {(screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2};
}

void ReadSettings(Form& form) {
    const auto path = services::SettingsFilePath();
    if (path.empty()) return;  // no directory for it: the layout's values stay
    form.settings = services::Settings(services::IniFile(path));
    const QPoint centred = DefaultPosition(form);
    form.settings.setDefault(Setting::Top, centred.y());
    form.settings.setDefault(Setting::Left, centred.x());
    form.settings.setDefaultWorkingWeek(services::LocaleWorkingWeek());
    for (const Binding& b : kBindings) b.restore(form);
    NoteUnreadHolidayLines(form);
}

void SaveSettings(Form& form) {
    const auto path = services::SettingsFilePath();
    if (path.empty()) return;
    for (const Binding& b : kBindings) b.take(form);
    services::IniFile file(path);
    form.settings.write(file);
    file.UpdateFile();  // raises "Unable to write to <path>"; the old file stays whole
}

int DayOfWeekIndex(const Form& form) {
    const int index = form.ceDayofWeek->currentIndex();
    return index >= 0 ? index : form.settings.integer(Setting::FirstDayOfWeek);
}

void SetDayOfWeekIndex(Form& form, int index) {
    form.ceDayofWeek->setCurrentIndex(index >= 0 && index < form.ceDayofWeek->count() ? index : -1);
    form.settings.setInteger(Setting::FirstDayOfWeek, index);
}

}  // namespace quillory::app
