#pragma once
// The day in other calendars on tab "Date": which calendars it shows (the checked entries of the
// "Calendars…" menu, kept as [Calendars] Shown),
// the picked day in them, and the Islamic calendar typed Islamic month names are read in.

#include <QString>

#include <vector>

#include "app/window/form.h"
#include "datetime/date_time.h"
#include "toolkit/world_calendars.h"
#include "views/sink.h"

namespace quillory::app {

// The calendars checked, in the order of kWorldCalendars.
std::vector<WorldCalendar> ShownCalendars(const Form& form);
// Checks those calendars and no others, without raising the check boxes' changes.
void SetShownCalendars(Form& form, const std::vector<WorldCalendar>& calendars);
// The Islamic calendar checked in the menu; a key of none of them checks the civil one.
WorldCalendar IslamicVariant(const Form& form);
void SetIslamicVariant(Form& form, const QString& key);

// The window's book of calendars, in the user's locale.
CalendarBook& CalendarBookOf(Form& form);

// The picked day into the fields of the calendars shown; a day a calendar cannot express leaves
// its field empty with the reason in grey where the date would stand.
void RefreshOtherCalendars(Form& form, DateTime picked, views::Sink& sink);

// An entry of the menu toggled: its calendar's field shows, with the picked day, or goes.
void CalendarChosen(Form& form);

// The calendar whose day numbers the main calendar's day cells show too; none for "None".
std::optional<WorldCalendar> DayCellsCalendar(const Form& form);
// Checks the entry of that key ("None" for a key of no calendar) and draws the cells so.
void SetDayCellsCalendar(Form& form, const QString& key);
// An entry of "Day cells also show" chosen.
void DayCellsChosen(Form& form);

}  // namespace quillory::app
