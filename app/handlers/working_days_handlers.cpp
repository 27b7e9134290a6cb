// Working days and holidays: the working week, the holidays' dialog, the working days of a
// "Range Calcs" span and "Add working days".
#include "app/handlers/working_days_handlers.h"

#include "app/dialogs/holidays_dialog.h"
#include "app/handlers/display_format.h"
#include "app/handlers/work_calendar.h"
#include "app/window/window_sink.h"
#include "services/event_relay.h"
#include "services/text.h"
#include "services/user_locale.h"
#include "views/range_working_days.h"
#include "views/working_days_offset.h"

namespace quillory::app {
namespace {

// Only the span comes from the caller's measurement; the switch, week, rules and country are read
// now, so a fresh count and a recount follow the same path.
void CountWorkingDays(Form& form, const views::MeasuredSpan& span, std::u16string_view format, views::Sink& sink) {
    views::RangeWorkingDays({span, form.cbIncludeEndDate->isChecked(), WorkingWeekOf(form),
                             form.settings.holidays, format, services::WindowLocale(), CountryDays(form)},
                            sink);
}

// The span last measured, counted again.
void RecountWorkingDays(Form& form) {
    const auto& span = form.workingDaysState->measuredSpan;
    if (!span) return;
    // Held in a local because the count takes only a view of the text.
    const std::u16string format = DisplayFormat(form);
    WindowSink sink(form);
    CountWorkingDays(form, *span, format, sink);
}

}  // namespace

void MeasureWorkingDays(Form& form, const views::RangeInputs& in, views::Sink& sink) {
    const auto span = views::SpanOfBoxes(in.locale, in.start, in.end);
    if (!span) return;
    // Stored before counting, so that later changes of the switch, week or holidays recount this
    // same span.
    form.workingDaysState->measuredSpan = span;
    CountWorkingDays(form, *span, in.displayFormat, sink);
}

void ShowEndDateRule(Form& form) {
    const bool included = form.cbIncludeEndDate->isChecked();
    form.lblDaysInclusive->setVisible(included);
    form.edDaysInclusive->setVisible(included);
    const QString rule = services::qs(views::WorkingDaysRule(included));
    form.edWorkingDays->setToolTip(rule);
    form.lblWorkingDays->setToolTip(rule);
}

void cbIncludeEndDateChange(Form& form) {
    ShowEndDateRule(form);
    RecountWorkingDays(form);
}

void sbAddWorkingDaysChange(Form& form) {
    const std::u16string format = DisplayFormat(form);
    WindowSink sink(form);
    views::WorkingDaysOffset({form.Calendar2->value(), form.sbAddWorkingDays->value(), WorkingWeekOf(form),
                              form.settings.holidays, format, services::WindowLocale(), CountryDays(form)},
                             sink);
}

// Each step reads the boxes, rules and country again, so whoever changes them must have stored the
// change before calling this.
void WorkingWeekChange(Form& form) {
    MarkHolidays(form);  // a rule observed on the next working day may move
    RecountWorkingDays(form);
    sbAddWorkingDaysChange(form);
}

void btnHolidaysClick(Form& form) {
    const CountryChoice& country = form.workingDaysState->country;
    // The dialog starts from the present rules, week and country, and nothing in the window
    // changes until it is accepted.
    auto* dialog = new HolidaysDialog(form.settings.holidays, WorkingWeekOf(form), YearPart(form.Calendar1->value()),
                                      DisplayFormat(form), form.settings.holidaysRead().unread,
                                      {country.code(), country.daysOff()}, WeekSetByHand(form), form.Form1);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The window as context ends the connection with it. The dialog can still be read here, since
    // deletion on close waits for the event loop.
    QObject::connect(dialog, &QDialog::accepted, form.Form1, [&form, dialog] {
        services::RunHandler([&] { SetHolidays(form, dialog->rules(), dialog->country()); });
    });
    // Returns at once; the result arrives through the accepted signal above.
    dialog->open();
}

void SetHolidays(Form& form, HolidaySet rules) {
    // Equal rules leave the record untouched and start no recount.
    if (rules == form.settings.holidays) return;
    form.settings.holidays = std::move(rules);
    WorkingWeekChange(form);
}

void SetHolidays(Form& form, HolidaySet rules, const HolidaysDialog::Country& country) {
    const CountryChoice& now = form.workingDaysState->country;
    // Codes that differ only in case are the same country, so "us" against "US" with equal days
    // off goes on to the comparison of rules below.
    if (country.code.compare(now.code(), Qt::CaseInsensitive) != 0 || country.daysOff != now.daysOff()) {
        ChooseCountry(form, country.code, country.daysOff);
        // Country and rules are both in place before the single recount; ChooseCountry counts
        // nothing itself, so no result mixes the new country with the old rules.
        form.settings.holidays = std::move(rules);
        WorkingWeekChange(form);
        return;
    }
    SetHolidays(form, std::move(rules));
}

}  // namespace quillory::app
