#pragma once
// The "Range Calcs" tab: the span between a start and an end date-time in every unit, and the
// "Now" buttons that fill either side's boxes from the clock.

#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"
#include "views/sink.h"

namespace quillory::views {

// The six boxes of one side; each field takes the integer part of its box, cut toward zero.
struct DateTimeBoxes {
    double year, month, day, hour, minute, second;
};

// The date-time of one side's boxes. Raises ConversionError "'%s' is not a valid date and time",
// the boxes joined by the record's separators.
DateTime ComposeBoxes(const TFormatSettings& locale, const DateTimeBoxes& boxes);

struct RangeInputs {
    DateTimeBoxes start, end;
    std::u16string_view displayFormat;
    const TFormatSettings& locale;
};

// The sixteen outputs, from lblStartDate to edAge. Raises ConversionError "'%s' is not a valid
// date and time" for a side that is no date (the start is composed first); a start on a later
// day than the end gets the message "StartDate must be before the End Date" instead.
void RangeCalculation(const RangeInputs& in, Sink& sink);

enum class RangeSide { Start, End };

// The side's six boxes from a date-time (a clock reading for "Now", a typed date), the
// millisecond dropped.
void DateTimeIntoBoxes(RangeSide side, DateTime value, Sink& sink);

}  // namespace quillory::views
