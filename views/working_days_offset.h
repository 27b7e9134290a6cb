#pragma once
// "Calculations", beside the offset: a signed number of working days added to Calendar2's day.
//
// The rule is the working days' own (toolkit/working_days.h): the start day is never counted, the
// count is walked in working days from the day after (or before) it; holidays are no working days.

#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "toolkit/holiday_days.h"
#include "toolkit/holiday_rules.h"
#include "toolkit/working_week.h"
#include "views/sink.h"

namespace quillory::views {

struct WorkingDaysOffsetInputs {
    DateTime day;        // the value of Calendar2; its time of day is not used
    double workingDays;  // cut toward zero
    WorkingWeek week;
    const HolidaySet& holidays;
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
    const HolidayDaySource* days;  // a country's days off beside the rules, or null
};

// edAddWorkingDays: the day reached, in the display format. memSkippedHolidays: the holidays on
// working days from the day to the day reached, both included (HolidayLines). A count that cannot
// be walked (an empty working week, a day beyond the years 1 to 9999) writes its message as the
// result and empties the list: the result follows the calendars, where a message box at every
// pick would stand in the user's way.
void WorkingDaysOffset(const WorkingDaysOffsetInputs& in, Sink& sink);

}  // namespace quillory::views
