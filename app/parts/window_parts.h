#pragma once
// The builders of the window's parts, one per area: the controls of each area exist already
// (control_table.h); each builder gives them what is particular to them and lays them out.

#include <QBoxLayout>

#include "app/window/form.h"

namespace quillory::app {

void BuildYearPanel(Form& f);
void BuildStatusBar(Form& f);
void BuildDateTab(Form& f);
void BuildStandardsTab(Form& f);
void BuildDatesTab(Form& f);
void BuildRangeCalcsTab(Form& f);
void BuildCalculationsTab(Form& f);
void BuildTimeTab(Form& f);
void BuildSettingsTab(Form& f);
// The day in other calendars, below the five groups of tab "Date" (app/parts/other_calendars.cpp).
void BuildOtherCalendars(Form& f, QBoxLayout& column);
void BuildWorldClock(Form& f);  // in tab "Time" (app/world_clock.cpp)

}  // namespace quillory::app
