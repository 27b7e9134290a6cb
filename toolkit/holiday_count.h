#pragma once
// Counting the days of a span that hold a holiday and are working weekdays, without walking the
// span's days or, mostly, its years.
//
// Model: as toolkit/holiday_rules.h; days are serial days, both ends included. A day that holds
// two holidays counts once.
//
// The count takes the first and last two years of the span by placing their holidays. The years
// between are split where a rule starts or ends and around the years of single dates; within
// each piece every year of one class (toolkit/year_classes.h) has the same holidays on the same
// weekdays, so the piece counts as (years of each class) × (holidays of that class), each class
// placed once: at most 70 small placements a piece, whatever its length. That holds when the
// holidays of one rule year can never meet those of the next (their days, or a substitute looking
// for a free day); a set in which they can (a holiday on 31 December and New Year's Day observed
// on a Friday) is counted by placing every year instead, still in time linear in the years.
//
// The set must have been checked (CheckHolidaySet); nothing here raises.

#include <cstdint>

#include "toolkit/holiday_rules.h"

namespace quillory {

std::int32_t HolidayDaysOnWorkingDays(const HolidaySet& set, WorkingWeek week, std::int32_t first, std::int32_t last);

// The same by placing every rule year that reaches the span: the reference for the above.
std::int32_t HolidayDaysOnWorkingDaysByYear(const HolidaySet& set, WorkingWeek week, std::int32_t first,
                                            std::int32_t last);

}  // namespace quillory
