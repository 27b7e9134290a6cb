#pragma once
// "Range Calcs", beside the fields of the span: its working days under the working week and the
// holidays, the holidays it skips, and its calendar days with both ends counted.
//
// Days are the integer parts of the two values, as the weekday count takes them. The span runs
// from the start date to the end date, the end date left out unless it is included (the check box
// "Include end date"); the calendar days "Days (inclusive)" are written only then, and emptied
// otherwise, so that beside "Days Between" both readings stand at once.

#include <optional>
#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "toolkit/holiday_days.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "views/range_calcs.h"
#include "views/sink.h"

namespace quillory::views {

struct MeasuredSpan {
    DateTime start, end;
    friend bool operator==(const MeasuredSpan&, const MeasuredSpan&) = default;
};

// The span that "Go..." measures, or nothing when the start lies on a later day than the end
// (RangeCalculation says so). Raises ComposeBoxes' error for a side that is no date.
std::optional<MeasuredSpan> SpanOfBoxes(const TFormatSettings& locale, const DateTimeBoxes& start,
                                        const DateTimeBoxes& end);

struct RangeWorkingDaysInputs {
    MeasuredSpan span;
    bool includeEndDate;
    WorkingWeek week;
    const HolidaySet& holidays;
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
    const HolidayDaySource* days;  // a country's days off beside the rules, or null
};

// edWorkingDays: the working days of the span. edHolidays: the days of the span that hold a
// holiday on a working weekday (so that the two add up to the span's working weekdays).
// memHolidays: those holidays with their dates (HolidayLines). edDaysInclusive: the calendar
// days from the start date to the end date, both counted, or empty. Numbers in GroupedText.
void RangeWorkingDays(const RangeWorkingDaysInputs& in, Sink& sink);

// The rule of the working-day count, for its tooltip: whether the end date is counted, beside
// "WeekDays", which always counts both ends.
std::u16string_view WorkingDaysRule(bool includeEndDate);

}  // namespace quillory::views
