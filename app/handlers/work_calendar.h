#pragma once
// What the window counts working days with. The working week stands in the seven check boxes of
// the "Settings" tab (cbWorkMon .. cbWorkSun); the holiday rules, which no control holds whole,
// in the window's settings record (form.settings.holidays, with what the file held of them, so
// that only a change is written back). WorkingDaysState keeps the span that "Go..." last measured
// on "Range Calcs", which "Include end date" counts again, and names the lines of [Holidays] the
// file could not read once the window shows. The holidays of a country or subdivision chosen in
// the "Holidays..." dialog ([WorldHolidays]) count beside the rules: its days off are skipped by
// every count of the window, and its weekend is the working week unless the user set the week by
// hand (the file holds [WorkingDays], or the boxes differ from the week the country gave them).

#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <optional>

#include "app/handlers/country_holidays.h"
#include "app/window/form.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "views/range_working_days.h"

namespace quillory::app {

class WorkingDaysState : public QObject {
public:
    // Names the unread lines of the settings file once `window` is first shown.
    explicit WorkingDaysState(QWidget* window);

    std::u16string unreadNotice;  // the message naming them; empty when every line was read
    std::optional<views::MeasuredSpan> measuredSpan;

    CountryChoice country;
    // The week the country gave the boxes, while they follow it.
    std::optional<WorkingWeek> countryWeek;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

WorkingWeek WorkingWeekOf(const Form& form);
// Sets the seven check boxes without raising their changes.
void SetWorkingWeek(Form& form, WorkingWeek week);

// What the counts skip beside the user's rules: the chosen country's days off, or null.
const HolidayDaySource* CountryDays(const Form& form);

// Whether the user set the working week by hand, so that a country's weekend does not replace it.
bool WeekSetByHand(const Form& form);

// Chooses the country (empty: none) and the types of its holidays that are days off, as the
// settings record keeps them; the boxes take its weekend unless the week was set by hand. Counts
// nothing: the caller recounts.
void ChooseCountry(Form& form, const QString& code, HolidayTypes daysOff);
// [WorldHolidays] of the record into the window, after the week has been restored.
void RestoreCountry(Form& form);

// The names of the holidays (the rules' and the country's days off) on the days first..last, for
// the month calendars.
std::vector<std::pair<std::int32_t, std::u16string>> HolidayNamesBetween(const Form& form, std::int32_t first,
                                                                          std::int32_t last);
// Both month calendars mark the holidays of the days they show (HolidayNamesBetween).
void InstallHolidayMarks(Form& form);
// Both month calendars mark the holidays again (after a change of the rules, country or week).
void MarkHolidays(Form& form);

// The working days of the window's week and holidays as they are now, for the date reader's wd
// unit (DateReaderContext::addWorkingDays).
std::function<DateTime(DateTime, std::int64_t)> WorkingDaysAdderOf(const Form& form);

// After the settings are read: the notice of the lines of [Holidays] they could not read.
void NoteUnreadHolidayLines(Form& form);

}  // namespace quillory::app
