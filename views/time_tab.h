#pragma once
// The "Time" tab: the local time zone for the picked day, the universal time of now and the
// clock in the six number boxes (the zone refresh, which ends the day refresh), the daylight
// mark, the two-digit number boxes, and the span between two times of day.

#include <string>
#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "views/sink.h"
#include "toolkit/time_zone.h"

namespace quillory::views {

struct ZoneInputs {
    DateTime picked;  // the main calendar's value
    DateTime now;     // one reading of the clock
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
    const TTimeZone& zone;
};

// edTZName (at now), edTZNameAbb, edTZLocTimeType and the daylight mark (at the picked moment),
// edUT, then HrStart, HrEnd, MinStart, MinEnd, SecStart and SecEnd. A picked moment in the
// skipped hour raises at edTZNameAbb, after edTZName.
void ZoneRefresh(const ZoneInputs& in, Sink& sink);

// The daylight mark of the picked moment (cbDLSavingsChange); never raises.
void DaylightMark(const TTimeZone& zone, DateTime picked, Sink& sink);

// A number box's text as the boxes show it, at least two digits and no zero before the last two
// (TimeChange, nbChange): "7" is "07", "009" is "09".
std::u16string TwoDigitText(std::u16string_view text);

struct TimeOfDay {
    int hour, minute, second;
};

// edTime: the span from start to end; a start later in the day than the end gets the message
// "Start Time must be before the End Time" instead.
void TimeDifference(TimeOfDay start, TimeOfDay end, const TFormatSettings& locale, Sink& sink);

}  // namespace quillory::views
