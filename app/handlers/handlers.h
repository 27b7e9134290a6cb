#pragma once
// The handlers of the date views: each reads its inputs from the controls once, at the start of
// its event, runs the passes (views/) with the window's sink, and moves the calendars and the
// year box where the chain of an event does.
//
// One user event runs each pass once. Where a control set by a handler would raise its change
// and so run a pass nested inside this one (the calendars, the year box), the handler sets it
// without raising its change and runs the next pass itself: the nested run had the same inputs
// and wrote the same texts, and when it failed the outer pass failed with it at once.

#include "app/window/form.h"

namespace quillory::app {

// The year refresh and the handlers that feed it.
void spYearChange(Form& form);
void Calendar1Change(Form& form);
void cbLeapYearChange(Form& form);

// The day refresh, and the second calendar leading the main one.
void Calendar1DayChange(Form& form);
void Calendar2DayChange(Form& form);

// "Range Calcs".
void ceStartChange(Form& form);
void rbNowStartClick(Form& form);
void rbNowEndClick(Form& form);
// The tab shown: the date boxes still empty (year 0) take the main calendar's date.
void RangeCalcsTabShown(Form& form);

// "Calculations".
void btnFindClick(Form& form);
void sbSubAddChange(Form& form);
void nbChange(Form& form, controls::NumberBox& sender);
// The tab shown: the offset and the working days are added to the calendar's day again.
void CalculationsTabShown(Form& form);

// "Time". The zone refresh, btnTimeZoneClick, ends every day refresh.
void btnTimeZoneClick(Form& form);
void cbDLSavingsChange(Form& form);
void TimeChange(Form& form, controls::NumberBox& sender);
void btnTimeGoClick(Form& form);

// The world clock of "Time" (app/world_clock.cpp). The tick follows the status-bar clock.
void WorldClockShown(Form& form);
void WorldClockTick(Form& form);
void edZoneSearchEdited(Form& form);
void btnZoneAddClick(Form& form);
void btnZoneRemoveClick(Form& form);
void btnZoneMoveClick(Form& form, int step);
void lvWorldClockSelect(Form& form);
void btnConvertShowClick(Form& form);
void btnConvertNowClick(Form& form);

}  // namespace quillory::app
