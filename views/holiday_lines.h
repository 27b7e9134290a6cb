#pragma once
// The holidays of a span as a memo shows them: a line each, the date in the display format and the
// name, in date order; only those on working days, which the working-day counts skip.

#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "toolkit/holiday_days.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"

namespace quillory::views {

// A span of thousands of years holds tens of thousands of holidays: the list stops after this
// many lines with a line "…".
inline constexpr std::size_t kMostHolidayLines = 400;

// From the day of `first` to the day of `last`, both included; none when `last` is before `first`.
std::vector<std::u16string> HolidayLines(DateTime first, DateTime last, WorkingWeek week, const HolidaySet& holidays,
                                         std::u16string_view displayFormat, const TFormatSettings& locale,
                                         const HolidayDaySource* days = nullptr);

}  // namespace quillory::views
