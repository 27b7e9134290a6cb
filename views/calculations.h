#pragma once
// The "Calculations" tab: the N-th or last weekday of every month of a year, and an offset
// added to a day at the clock time.

#include <array>
#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "views/sink.h"

namespace quillory::views {

struct WeekdayListInputs {
    int occurrence;  // index of cbNum: 0 to 4 for "1st" to "5th", 5 for "Last"
    int weekday;     // index of cbDay: 0 = Sunday .. 6 = Saturday
    std::u16string_view yearText;
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
};

// memFind's lines, one per month that has such a day. Raises the date lists' errors for a year
// text that is no integer or no year of 1 to 9999.
void WeekdayList(const WeekdayListInputs& in, Sink& sink);

struct OffsetInputs {
    DateTime now;  // one reading of the clock
    DateTime day;  // the value of Calendar2; its time of day is not used
    std::array<double, 6> offsets;  // years, months, days, hours, minutes, seconds; cut toward zero
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
};

// nbHour, nbMin and nbSec from the clock, then edAddSub: the day at the clock time plus the
// offsets, years and months as calendar steps first, the rest as elapsed time. A step that
// leaves the years 1 to 9999 raises after the clock fields are written.
// Returns the result that edAddSub shows.
DateTime Offset(const OffsetInputs& in, Sink& sink);

}  // namespace quillory::views
