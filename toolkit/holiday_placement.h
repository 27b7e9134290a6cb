#pragma once
// Putting the holidays of a set on their days: the day of each rule in a year, then the moves of
// the holidays observed on the next working day (the model is that of toolkit/holiday_rules.h).
//
// Model: days are serial days (toolkit/serial_days.h). A placement is one holiday of one rule
// year; `moves` marks one still to be moved to its substitute day. A substitute day depends on
// the holidays before it, so the years around a span are placed with it: ResolutionMargin says
// how many. The rules are assumed checked (CheckHolidaySet); nothing here raises but
// HolidaysFromTo, which checks them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "toolkit/holiday_rules.h"
#include "toolkit/year_classes.h"

namespace quillory {

constexpr std::int32_t kNoDay = INT32_MIN;

// A recurring rule's day in each class of year (toolkit/year_classes.h), as days from the year's
// 1 January (kNoClassDay for none: 29 February of a common year), dated by the rule engine
// (EngineDayOf) in the class's representative year. Every year of a class has its holidays on
// the same days of the year, so these are the rule's days in every year: the classes are a cache
// over the engine. Each form is dated once, when first asked for (its 70 years cost a few
// microseconds), and kept for the program's run, for every thread. A rule that is not checked
// gives no days.
using ClassDays = std::array<std::int16_t, kYearClassCount>;
inline constexpr std::int16_t kNoClassDay = INT16_MIN;
const ClassDays& RuleClassDays(const DayRule& rule);

// The day of a rule in a year of that shape, after a FridayOrMonday move, or kNoDay (29 February
// of a common year): by its class (RuleClassDays), a single date by the engine in its own year.
// The rule's years and a single date's year are not looked at.
std::int32_t RuleDayIn(const DayRule& rule, const YearShape& year);

// Whether a rule gives a day in a rule year at all: within its first and last year, or the year
// of a single date.
bool RuleCoversYear(const DayRule& rule, int year);

struct Placement {
    std::int32_t day;
    std::int32_t rule;      // index in the set
    std::int32_t ruleYear;
    bool moves;             // observed on the next working day and not yet there

    friend bool operator==(const Placement&, const Placement&) = default;
};

// Moves each placement marked `moves` to the first later day that is a working day and holds no
// other holiday, in order of day (then rule); afterwards nothing is marked. With an empty week
// only the marks are cleared.
void PlaceSubstitutes(std::vector<Placement>& placements, WorkingWeek week);

// How many years after its rule year a substitute day may lie; 0 when no rule moves to the next
// working day. A substitute passes only days that are no working day or hold a holiday; with k
// working days a week and at most n holidays a rule year (the recurring rules and the most single
// dates of one year), a run of d days passed holds at least k × (d / 7 - 1) holidays of at most
// d / 365 + 3 rule years, so
//   k × (d / 7 - 1) <= n × (d / 365 + 3),  d <= 7 × 365 × (3n + k) / (365k - 7n)
// days: less than a year up to 12 holidays and one working day, or 63 and five.
// From 365k / 7 holidays on the run has no bound: every year.
int SubstituteReachYears(const HolidaySet& set, WorkingWeek week);

// Years to place before and after a span of rule years so that the substitutes of the span are
// those of the whole calendar: what lies further back cannot reach them.
int ResolutionMargin(const HolidaySet& set, WorkingWeek week);

// The first rule year whose holidays may lie in the given year: one before it (31 December
// observed on Monday 1 January), or further back by the reach of the substitutes.
int FirstRuleYearReaching(const HolidaySet& set, WorkingWeek week, int year);

// The placements of the rule years `from` to `to` (clamped to 1..9999), substitutes placed, in
// order of day and then rule.
// Linear in the days and holidays placed (the rule years come from patterns kept per class of
// year), also when the substitutes reach over every year.
std::vector<Placement> PlaceHolidays(const HolidaySet& set, WorkingWeek week, int from, int to);

// Those of them whose days lie from firstDay to lastDay, the days after lastDay not placed.
std::vector<Placement> PlaceHolidaysOnDays(const HolidaySet& set, WorkingWeek week, int from, int to,
                                           std::int32_t firstDay, std::int32_t lastDay);

// The holidays whose (observed) day lies from the day of `first` to the day of `last`, both
// included (days as the integer part of the values, truncated toward zero); empty when `last`
// is before `first`. Raises HolidayRuleError for a rule that is not checked, ConversionError
// "Invalid argument to date encode" for a value without a day.
std::vector<DatedHoliday> HolidaysFromTo(const HolidaySet& set, WorkingWeek week, DateTime first, DateTime last);

}  // namespace quillory
