/*
 * Brings together what the window counts working days with and turns it into answers: the week,
 * the adder, the country's days off and the named holidays. ChooseCountry and RestoreCountry both
 * ask whether the week was set by hand, then change the country, and only then let the boxes
 * follow it. HolidayNamesBetween merges the rules' holidays with the country's for both month
 * calendars, which ask for them through the installed marker. Setters here run no counts, so
 * callers recount and redraw the marks afterwards.
 */
#include "app/handlers/work_calendar.h"

#include <QEvent>
#include <QSignalBlocker>
#include <QTimer>
#include <QWidget>

#include "datetime/clock.h"
#include "services/event_relay.h"
#include "services/holiday_section.h"
#include "services/text.h"
#include "toolkit/serial_days.h"
#include "toolkit/working_days.h"

#include <algorithm>

namespace quillory::app {
namespace {

// Monday to Sunday, as the working week numbers its days from 1.
std::array<QCheckBox*, 7> DayBoxes(const Form& f) {
    // Index 0 is Monday while the working week starts at 1, hence the day - 1 where these boxes
    // are used.
    return {f.cbWorkMon, f.cbWorkTue, f.cbWorkWed, f.cbWorkThu, f.cbWorkFri, f.cbWorkSat, f.cbWorkSun};
}

}  // namespace

// The window is also the parent, so the state is destroyed with it.
WorkingDaysState::WorkingDaysState(QWidget* window) : QObject(window) { window->installEventFilter(this); }

// Never a box before the window stands: the message waits for its first showing, and goes to the
// window's error display (the standard error stream in an unattended run).
bool WorkingDaysState::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // Only the first showing counts; a window hidden and shown again does not repeat the
        // message.
        watched->removeEventFilter(this);
        const std::u16string message = unreadNotice;
        // The zero timer lets the show event finish first. The lambda carries its own copy of the
        // message, and with this as context it is dropped if the state is destroyed before it
        // runs.
        if (!message.empty()) QTimer::singleShot(0, this, [message] { services::ShowMessage(message); });
    }
    return false;
}

WorkingWeek WorkingWeekOf(const Form& form) {
    WorkingWeek week;
    const auto boxes = DayBoxes(form);
    for (int day = 1; day <= 7; ++day) week = week.with(day, boxes[static_cast<std::size_t>(day - 1)]->isChecked());
    return week;
}

void SetWorkingWeek(Form& form, WorkingWeek week) {
    const auto boxes = DayBoxes(form);
    for (int day = 1; day <= 7; ++day) {
        QCheckBox* box = boxes[static_cast<std::size_t>(day - 1)];
        // Without the blocker each changed box could start a recount with a week only partly set.
        const QSignalBlocker quiet(box);
        box->setChecked(week.contains(day));
    }
}

std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdderOf(const Form& form) {
    return WorkingDaysAdder(WorkingWeekOf(form), form.settings.holidays, form.workingDaysState->country.days());
}

// The pointer is borrowed from the country choice; use it at once and do not keep it across a new
// choice.
const HolidayDaySource* CountryDays(const Form& form) { return form.workingDaysState->country.days().get(); }

// One stored day key is enough, whatever its value. Otherwise the boxes are compared with the week
// they were last given: if a country gave Monday to Friday and the user clears Friday, the weeks
// differ and the next country leaves the boxes alone.
bool WeekSetByHand(const Form& form) {
    for (const services::Setting day : services::kWorkingDayKeys)
        if (form.settings.stored(day)) return true;
    const WorkingWeek shown = WorkingWeekOf(form);
    const auto& countryWeek = form.workingDaysState->countryWeek;
    return countryWeek ? shown != *countryWeek : shown != form.settings.workingWeek();
}

namespace {

// The boxes follow the country's weekend, or the record's week without a country.
void FollowCountryWeek(Form& form) {
    WorkingDaysState& state = *form.workingDaysState;
    const HolidayDivision* division = state.country.division();
    const WorkingWeek week = division ? division->workingWeek() : form.settings.workingWeek();
    SetWorkingWeek(form, week);
    // Without a country this is emptied, so that WeekSetByHand compares with the record's week
    // again.
    state.countryWeek = division ? std::optional(week) : std::nullopt;
}

}  // namespace

void ChooseCountry(Form& form, const QString& code, HolidayTypes daysOff) {
    WorkingDaysState& state = *form.workingDaysState;
    // Asked before anything changes, so that the answer is about the week as the user left it.
    const bool byHand = WeekSetByHand(form);
    state.country.choose(code, daysOff);
    const HolidayDivision* division = state.country.division();
    // A recognised country is kept under its division's own code; a code without a division is
    // kept as given.
    const QString kept = division ? QString::fromStdString(division->code()) : code;
    form.settings.setText(services::Setting::HolidayCountry, services::u16(kept));
    // The country's usual days off are kept as no choice, so that they follow the country.
    form.settings.setText(services::Setting::HolidayDaysOff,
                          services::u16(daysOff == UsualDaysOff(kept.toStdString()) ? QString() : DaysOffText(daysOff)));
    if (!byHand) FollowCountryWeek(form);
}

void RestoreCountry(Form& form) {
    const QString code = services::qs(form.settings.text(services::Setting::HolidayCountry)).trimmed();
    if (code.isEmpty()) return;
    // A list without a known type (a hand-edited file) gives the country's usual days off; the
    // file keeps the text until the user chooses.
    HolidayTypes daysOff = DaysOffOfText(services::qs(form.settings.text(services::Setting::HolidayDaysOff)));
    if (daysOff == 0) daysOff = UsualDaysOff(code.toStdString());
    const bool byHand = WeekSetByHand(form);
    // Chosen directly and not through ChooseCountry, which would write the restored texts back
    // into the record.
    form.workingDaysState->country.choose(code, daysOff);
    if (!byHand) FollowCountryWeek(form);
}

// Returns the days in ascending order, each once, with several names on one day joined by line
// breaks. A range that is empty, or lies wholly outside the serial days, gives an empty list.
std::vector<std::pair<std::int32_t, std::u16string>> HolidayNamesBetween(const Form& form, std::int32_t first,
                                                                          std::int32_t last) {
    std::vector<std::pair<std::int32_t, std::u16string>> names;
    first = std::max(first, kFirstSerialDay);
    last = std::min(last, kLastSerialDay);
    if (first > last) return names;
    std::vector<DatedHoliday> holidays;
    if (!form.settings.holidays.empty()) {
        const WorkingWeek week = WorkingWeekOf(form);
        // Rules are worked out by whole years, so a range from late December to early January
        // takes in two full years; the loop below drops the days outside it.
        for (int year = YearOfSerialDay(first); year <= YearOfSerialDay(last); ++year) {
            for (DatedHoliday& h : HolidaysOfYear(form.settings.holidays, week, year)) holidays.push_back(std::move(h));
        }
    }
    // The rules' holidays of a day before the country's.
    if (const HolidayDaySource* days = CountryDays(form)) {
        for (DatedHoliday& h : days->HolidaysOff(first, last)) holidays.push_back(std::move(h));
    }
    // The sort must be stable to keep the rules' names first within a day, and it puts equal days
    // side by side for the merge. A rule "A" and a country holiday "B" on day 45000 become one
    // entry, "A", line break, "B".
    std::stable_sort(holidays.begin(), holidays.end(), [](const DatedHoliday& a, const DatedHoliday& b) { return a.date < b.date; });
    for (const DatedHoliday& h : holidays) {
        const auto day = static_cast<std::int32_t>(h.date);
        if (day < first || day > last) continue;
        if (!names.empty() && names.back().first == day) {
            names.back().second += u'\n' + h.name;
        } else {
            names.emplace_back(day, h.name);
        }
    }
    return names;
}

void InstallHolidayMarks(Form& form) {
    // The calendars keep this marker, so the form it refers to must outlast them. Rules, week and
    // country are read at each call, and a refresh is enough after a change.
    const auto marker = [&form](const QDate& first, const QDate& last) {
        controls::DayMarks marks;
        const std::int32_t from = SerialDayOf(first.year(), first.month(), first.day());
        for (auto& [day, names] : HolidayNamesBetween(form, from, SerialDayOf(last.year(), last.month(), last.day())))
            marks.push_back({first.addDays(day - from), services::qs(names)});
        return marks;
    };
    for (MonthCalendar* calendar : {form.Calendar1, form.Calendar2}) calendar->setDayMarker(marker);
}

// A calendar that is still null is skipped here, while InstallHolidayMarks needs both.
void MarkHolidays(Form& form) {
    for (MonthCalendar* calendar : {form.Calendar1, form.Calendar2})
        if (calendar) calendar->refreshDayMarks();
}

// Only stores the text; it must run before the window is first shown, because the event filter
// reads it just then.
void NoteUnreadHolidayLines(Form& form) {
    form.workingDaysState->unreadNotice =
        services::UnreadHolidayLinesMessage(form.settings.holidaysRead(), form.settings.path());
}

}  // namespace quillory::app
