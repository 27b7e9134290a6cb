/*
 * Keeps the fields of the other calendars, and the extra day numbers in the main calendar's cells,
 * in step with the menu. The checked actions are the state: ShownCalendars, IslamicVariant and
 * DayCellsCalendar read them afresh. After a change of the checks, the fields are shown or hidden
 * first and then filled by RefreshOtherCalendars. All conversions go through the one book that
 * CalendarBookOf keeps in the form.
 */
#include "app/handlers/other_calendars.h"

#include <QAction>
#include <QLocale>

#include <algorithm>

#include "app/window/control_table.h"
#include "app/window/quietly.h"
#include "app/window/window_sink.h"
#include "services/text.h"
#include "views/calendars_tab.h"

namespace quillory::app {
namespace {

// The cast is unchecked, so the control table must name a QLineEdit for the field of every
// calendar.
QLineEdit* FieldOf(const Form& f, WorldCalendar calendar) {
    return static_cast<QLineEdit*>(ControlRowOf(views::CalendarField(calendar)).control(f));
}

// Index i here is index i of form.islamicActions, so the two orders change together. Entry 0 is
// also what an unmatched key falls back to.
constexpr WorldCalendar kIslamic[] = {WorldCalendar::IslamicCivil, WorldCalendar::IslamicUmmAlQura,
                                      WorldCalendar::IslamicTabular};

// A calendar's caption and field show only while it is chosen; one not shown has no date to copy.
void ShowFields(Form& f) {
    bool any = false;
    for (WorldCalendar calendar : kWorldCalendars) {
        QLineEdit* field = FieldOf(f, calendar);
        const bool shown = f.calendarActions[static_cast<std::size_t>(calendar)]->isChecked();
        any = any || shown;
        field->setVisible(shown);
            ControlRowOf(views::CalendarField(calendar)).captionLabel(f)->setVisible(shown);
        // The placeholder goes too, since it may still hold the reason why an earlier day could
        // not be expressed.
        if (!shown) {
            field->clear();
            field->setPlaceholderText(QString());
        }
    }
    f.gbCalendars->setTitle(any ? QStringLiteral("Other Calendars") : QStringLiteral("Other Calendars: none chosen"));
}

}  // namespace

// In the user's locale of the moment, as the window's other texts are.
CalendarBook& CalendarBookOf(Form& form) {
    const std::string locale = QLocale().name().toStdString();
    // A changed locale replaces the book, so callers fetch it again for each use instead of
    // keeping the reference.
    if (!form.calendarBook || form.calendarBook->locale() != locale) form.calendarBook = std::make_shared<CalendarBook>(locale);
    return *form.calendarBook;
}

std::vector<WorldCalendar> ShownCalendars(const Form& form) {
    std::vector<WorldCalendar> shown;
    for (WorldCalendar calendar : kWorldCalendars)
        if (form.calendarActions[static_cast<std::size_t>(calendar)]->isChecked()) shown.push_back(calendar);
    return shown;
}

void SetShownCalendars(Form& form, const std::vector<WorldCalendar>& calendars) {
    for (WorldCalendar calendar : kWorldCalendars) {
        const bool checked = std::find(calendars.begin(), calendars.end(), calendar) != calendars.end();
        Quietly(form.calendarActions[static_cast<std::size_t>(calendar)], [checked](QAction& a) { a.setChecked(checked); });
    }
    // The checks above raised no change, so the fields are brought in line here. Fields newly
    // shown get their date only from RefreshOtherCalendars.
    ShowFields(form);
}

WorldCalendar IslamicVariant(const Form& form) {
    for (std::size_t i = 0; i < std::size(kIslamic); ++i)
        if (form.islamicActions[i]->isChecked()) return kIslamic[i];
    return WorldCalendar::IslamicCivil;
}

void SetIslamicVariant(Form& form, const QString& key) {
    // An unknown key gives no value, which equals no entry of kIslamic, so index stays 0; the key
    // of a calendar outside kIslamic ends there too.
    const std::optional<WorldCalendar> calendar = CalendarOfKey(key.toStdString());
    std::size_t index = 0;
    for (std::size_t i = 0; i < std::size(kIslamic); ++i)
        if (calendar == kIslamic[i]) index = i;
    // Not quietly: the menu's group unchecks the others on the action's own signals.
    form.islamicActions[index]->setChecked(true);
}

void RefreshOtherCalendars(Form& form, DateTime picked, views::Sink& sink) {
    const std::vector<WorldCalendar> shown = ShownCalendars(form);
    for (WorldCalendar calendar : shown) FieldOf(form, calendar)->setPlaceholderText(QString());
    const std::vector<views::UnexpressedDay> unexpressed =
        views::CalendarsRefresh({picked, shown, CalendarBookOf(form)}, sink);
    for (const views::UnexpressedDay& day : unexpressed) {
        QLineEdit* field = FieldOf(form, day.calendar);
        // A placeholder is drawn only in an empty field; without this the previous day's date
        // would stay and hide the reason.
        field->clear();
        field->setPlaceholderText(services::qs(day.why));
    }
    // A date in a script written from right to left reads, and stands, from the right.
    for (WorldCalendar calendar : shown) {
        QLineEdit* field = FieldOf(form, calendar);
        // An empty text is not right-to-left, so a field showing only a reason is laid out from
        // the left.
        field->setLayoutDirection(field->text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

void CalendarChosen(Form& form) {
    ShowFields(form);
    WindowSink sink(form);
    RefreshOtherCalendars(form, form.Calendar1->value(), sink);
}

std::optional<WorldCalendar> DayCellsCalendar(const Form& form) {
    // Action 0 is "None", so action i stands for kWorldCalendars[i - 1]: action 3 gives entry 2.
    for (std::size_t i = 1; i < form.dayCellActions.size(); ++i)
        if (form.dayCellActions[i]->isChecked()) return kWorldCalendars[i - 1];
    return std::nullopt;
}

void SetDayCellsCalendar(Form& form, const QString& key) {
    const std::optional<WorldCalendar> calendar = CalendarOfKey(key.toStdString());
    form.dayCellActions[calendar ? static_cast<std::size_t>(*calendar) + 1 : 0]->setChecked(true);
    // Called directly because checking an entry that is already checked raises no signal.
    DayCellsChosen(form);
}

void DayCellsChosen(Form& form) {
    const std::optional<WorldCalendar> calendar = DayCellsCalendar(form);
    if (!calendar) {
        form.Calendar1->setDayNote(nullptr);
        return;
    }
    // The note outlives this call: it holds the calendar by value but the form by reference, so
    // the form must outlast it. The book is fetched for each cell, and a day the calendar cannot
    // express gets an empty note.
    form.Calendar1->setDayNote([&form, calendar = *calendar](const QDate& date) {
        const auto day = static_cast<std::int32_t>(ComposeDate(date.year(), date.month(), date.day()));
        const std::optional<CalendarDate> in = CalendarBookOf(form).TryToCalendar(calendar, day);
        return in ? QString::number(in->day) : QString();
    });
}

}  // namespace quillory::app
