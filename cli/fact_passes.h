#pragma once
// The window's passes as the subcommands run them: the inputs the window would hold (a day picked
// in the calendar, the boxes of a range or an offset, the clock) built from the command line's
// values, and each pass run once, in the window's order, into a sink.
//
// Raises what the passes raise (the window's messages); an input check's message goes to the
// sink, as in the window.

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "cli/environment.h"
#include "views/field.h"
#include "views/sink.h"
#include "views/time_tab.h"

namespace quillory::cli {

// The facts of a day picked in the main calendar (its value `picked`, a midnight or a moment):
// the year panel and the tabs "Date", " Standards" and "Dates". The year's facts come for the
// years the year box takes (1629 to 9999), as in the window.
void FactsOfDay(const Environment& env, DateTime picked, views::Sink& sink);
// The day in the calendars of the world comes for the calendars of `env`; FactsOfDayFields has
// a field for every calendar, ChosenFacts keeps of them those of `env`.
std::span<const views::Field> FactsOfDayFields();
std::vector<views::Field> ChosenFacts(const Environment& env, std::span<const views::Field> fields);

// "Range Calcs": the six boxes of each side hold the moment's parts, its milliseconds dropped.
void RangeFacts(const Environment& env, DateTime start, DateTime end, views::Sink& sink);

// "Calculations": the offset added to `day` at the time of day of `clock`, as the tab adds it
// to Calendar2's day at the time of the clock; the offsets are those of its six boxes. Returns
// the result.
DateTime OffsetFacts(const Environment& env, DateTime day, DateTime clock, const std::array<double, 6>& offsets,
                     views::Sink& sink);

// "Calculations": the N-th or last weekday of every month of the year (occurrence 0 to 4 for
// "1st" to "5th", 5 for "Last"; weekday 0 = Sunday .. 6 = Saturday), the year as the year box
// writes it.
void WeekdayFacts(const Environment& env, int year, int occurrence, int weekday, views::Sink& sink);

// "Time": the zone refresh for a moment picked in the main calendar.
void ZoneFacts(const Environment& env, DateTime picked, views::Sink& sink);
std::span<const views::Field> ZoneFactsFields();

// "Time": the span between two times of day.
void TimeDifferenceFacts(const Environment& env, views::TimeOfDay start, views::TimeOfDay end, views::Sink& sink);

}  // namespace quillory::cli
