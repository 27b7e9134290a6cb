#pragma once
// The handlers of working days and holidays. Each reads its controls once and runs its pass with
// the window's sink; none changes a field of the tabs' own passes.
//
// When they compute:
//   "Range Calcs"     "Go..." measures the span, after the span's own fields, and counts its
//                     working days (MeasureWorkingDays). "Include end date", a new working week
//                     and new holidays count the span that "Go..." last measured again, not what
//                     the boxes hold since, so that the counts always stand beside the fields of
//                     the same span; before the first "Go..." they count nothing.
//   "Calculations"    "Add working days" is computed when its number changes, when the tab is
//                     shown (after the offset) and when the working week or the holidays change,
//                     from Calendar2's day as it then stands, as the offset above it is.

#include "app/dialogs/holidays_dialog.h"
#include "app/window/form.h"
#include "toolkit/holiday_rules.h"
#include "views/range_calcs.h"
#include "views/sink.h"

namespace quillory::app {

// Run by "Go..." after RangeCalculation, with the same inputs and sink. A span whose start lies
// on a later day than its end is not measured: the span last measured stays.
void MeasureWorkingDays(Form& form, const views::RangeInputs& in, views::Sink& sink);

void cbIncludeEndDateChange(Form& form);
// What the switch shows without counting: "Days (inclusive)" while the end is included, and the
// count's rule in its tooltip.
void ShowEndDateRule(Form& form);
void sbAddWorkingDaysChange(Form& form);
// Any of the seven check boxes of the working week.
void WorkingWeekChange(Form& form);
// Opens the holidays' dialog; the rules it is left with take effect.
void btnHolidaysClick(Form& form);
void SetHolidays(Form& form, HolidaySet rules);
// The rules and the country (and its days off) the dialog was left with.
void SetHolidays(Form& form, HolidaySet rules, const HolidaysDialog::Country& country);

}  // namespace quillory::app
