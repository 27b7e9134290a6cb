#include "app/window/settings.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QStyle>

#include <algorithm>

#include "app/handlers/other_calendars.h"
#include "app/handlers/work_calendar.h"
#include "app/parts/world_clock.h"
#include "app/presentation/theme.h"
#include "services/ini_file.h"
#include "services/settings_path.h"
#include "services/text.h"
#include "services/unicode_text.h"
#include "services/user_locale.h"

namespace quillory::app {
namespace {

using services::DecodeUtf8;
using services::EncodeUtf8;
using services::qs;
using services::Setting;
using services::u16;

// The window's outer rectangle centred on the primary screen's full rectangle.
QPoint DefaultPosition(const Form& form) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return CentredPosition(screen ? screen->geometry().size() : QSize(), form.Form1->frameGeometry().size());
}

QPoint WindowPosition(const Form& form) {
    if (form.Form1->isVisible() || !form.shownPosition) return form.Form1->geometry().topLeft();
    return *form.shownPosition;
}

// A setting the window shows: how the record's value is put into the window, and taken back.
struct Binding {
    Setting name;
    void (*restore)(Form&);
    void (*take)(Form&);
};

// In the order of the record's rows. The position is the window's own, inside the frame a window
// manager adds: the window is placed before it is shown, when no frame is known yet, so a saved
// frame position would be restored as the window's and walk up by the title bar at each start.
const Binding kBindings[] = {
    {Setting::Top, [](Form& f) { f.Form1->move(f.Form1->geometry().x(), f.settings.integer(Setting::Top)); },
     [](Form& f) { f.settings.setInteger(Setting::Top, WindowPosition(f).y()); }},
    {Setting::Left, [](Form& f) { f.Form1->move(f.settings.integer(Setting::Left), f.Form1->geometry().y()); },
     [](Form& f) { f.settings.setInteger(Setting::Left, WindowPosition(f).x()); }},
    {Setting::WeekNumbers, [](Form& f) { f.cbweekNumbers->setChecked(f.settings.boolean(Setting::WeekNumbers)); },
     [](Form& f) { f.settings.setBoolean(Setting::WeekNumbers, f.cbweekNumbers->isChecked()); }},
    {Setting::FirstDayOfWeek, [](Form& f) { SetDayOfWeekIndex(f, f.settings.integer(Setting::FirstDayOfWeek)); },
     [](Form& f) { f.settings.setInteger(Setting::FirstDayOfWeek, DayOfWeekIndex(f)); }},
    {Setting::DateFormat, [](Form& f) { f.cbDateFormat->setCurrentIndex(f.settings.integer(Setting::DateFormat)); },
     [](Form& f) { f.settings.setInteger(Setting::DateFormat, f.cbDateFormat->currentIndex()); }},
    {Setting::Animate, [](Form& f) { f.cbAnimate->setChecked(f.settings.boolean(Setting::Animate)); },
     [](Form& f) { f.settings.setBoolean(Setting::Animate, f.cbAnimate->isChecked()); }},
    {Setting::CustomFormat,
     [](Form& f) { f.cbDateFormat->setItemText(kCustomFormatIndex, qs(f.settings.text(Setting::CustomFormat))); },
     [](Form& f) { f.settings.setText(Setting::CustomFormat, u16(f.cbDateFormat->itemText(kCustomFormatIndex))); }},
    {Setting::Theme,
     [](Form& f) { f.cbTheme->setCurrentIndex(static_cast<int>(ThemeNamed(qs(f.settings.text(Setting::Theme))))); },
     [](Form& f) {
         // A name without an entry shows as "System": only a choice made since replaces it.
         const auto theme = static_cast<Theme>(std::max(f.cbTheme->currentIndex(), 0));
         if (theme != ThemeNamed(qs(f.settings.text(Setting::Theme)))) f.settings.setText(Setting::Theme, u16(ThemeName(theme)));
     }},
    // The seven days of [WorkingDays] at once.
    {Setting::WorkMonday, [](Form& f) { SetWorkingWeek(f, f.settings.workingWeek()); },
     [](Form& f) {
         // A week that only follows the country's weekend is not set by hand: it is not kept.
         const auto& countryWeek = f.workingDaysState->countryWeek;
         if (!countryWeek || WorkingWeekOf(f) != *countryWeek) f.settings.setWorkingWeek(WorkingWeekOf(f));
     }},
    // [WorldClock] at once: the cities go with their zones.
    {Setting::WorldClockZones,
     [](Form& f) {
         SetPinnedZones(f, qs(f.settings.text(Setting::WorldClockZones)), qs(f.settings.text(Setting::WorldClockCities)));
     },
     [](Form& f) {
         f.settings.setText(Setting::WorldClockZones, u16(PinnedZones(f)));
         f.settings.setText(Setting::WorldClockCities, u16(PinnedCities(f)));
     }},
    // [WorldHolidays] at once; the record holds what the dialog chose.
    {Setting::HolidayCountry,
     [](Form& f) {
         RestoreCountry(f);
         MarkHolidays(f);
     },
     [](Form&) {}},
    // A list or key the tab cannot show stays as it was read until the user chooses anew.
    {Setting::CalendarsShown,
     [](Form& f) { SetShownCalendars(f, CalendarsOfList(EncodeUtf8(f.settings.text(Setting::CalendarsShown)))); },
     [](Form& f) {
         const std::string shown = CalendarListOf(ShownCalendars(f));
         if (shown != CalendarListOf(CalendarsOfList(EncodeUtf8(f.settings.text(Setting::CalendarsShown)))))
             f.settings.setText(Setting::CalendarsShown, DecodeUtf8(shown));
     }},
    {Setting::CalendarsIslamic, [](Form& f) { SetIslamicVariant(f, qs(f.settings.text(Setting::CalendarsIslamic))); },
     [](Form& f) {
         const std::string key(CalendarKey(IslamicVariant(f)));
         const std::optional<WorldCalendar> read = CalendarOfKey(EncodeUtf8(f.settings.text(Setting::CalendarsIslamic)));
         if (IslamicVariant(f) != (read && IsIslamic(*read) ? *read : WorldCalendar::IslamicCivil))
             f.settings.setText(Setting::CalendarsIslamic, DecodeUtf8(key));
     }},
    {Setting::CalendarsDayCells, [](Form& f) { SetDayCellsCalendar(f, qs(f.settings.text(Setting::CalendarsDayCells))); },
     [](Form& f) {
         const std::optional<WorldCalendar> chosen = DayCellsCalendar(f);
         if (chosen != CalendarOfKey(EncodeUtf8(f.settings.text(Setting::CalendarsDayCells))))
             f.settings.setText(Setting::CalendarsDayCells, chosen ? DecodeUtf8(CalendarKey(*chosen)) : std::u16string());
     }},
};

// A window whose title bar would stand off every screen (saved on a screen since removed, or
// walked away) is moved onto the primary screen's free area, so that it can be grabbed.
void KeepTitleBarOnScreen(Form& form) {
    constexpr int kGrip = 100;  // of the title bar, enough to grab it
    QWidget* window = form.Form1;
    const int titleBar = window->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const QRect placed = window->geometry();
    const QRect bar(placed.left(), placed.top() - titleBar, placed.width(), titleBar);
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = bar.intersected(screen->availableGeometry());
        if (shown.width() >= std::min(kGrip, bar.width()) && !shown.isEmpty()) return;
    }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (!primary) return;
    const QRect free = primary->availableGeometry();
    window->move(std::clamp(placed.left(), free.left() - placed.width() + kGrip, free.right() + 1 - kGrip),
                 std::clamp(placed.top(), free.top() + titleBar, std::max(free.top() + titleBar, free.bottom() + 1 - titleBar)));
}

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
    form.settings.setDefault(Setting::CalendarsShown,
                             DecodeUtf8(CalendarListOf(LocaleCalendars(QLocale().name().toStdString()))));
    for (const Binding& b : kBindings) b.restore(form);
    KeepTitleBarOnScreen(form);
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
