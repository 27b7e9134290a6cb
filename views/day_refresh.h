#pragma once
// The day refresh: the main calendar's day into every field that depends on that one day (the
// century and the first Mondays of the year panel, the "Date" tab, the " Standards" tab).
//
// A function of values: the calendar's value, today and the locale. Only edUnix reads the time
// of day of the value; every other field depends on the day alone. Nothing fails for the days of
// the years 1 to 9999.

#include <string_view>

#include "datetime/date_time.h"
#include "views/locale.h"
#include "views/sink.h"

namespace quillory::views {

// edInt's pattern: the day in ISO 8601's extended form, the year with at least four digits.
inline constexpr std::u16string_view kInternationalPattern = u"YYY-MM-DD";

struct DayInputs {
    DateTime picked;  // the main calendar's value
    DateTime today;   // today's day number
    Locale locale;
};

// edCentury, edDate, edShortDate, ed1stMonYear, ed1stMonMonth, edDaysAway, the counts of the
// "Date" tab and the seven notations of " Standards", in that order.
void DayRefresh(const DayInputs& in, Sink& sink);

}  // namespace quillory::views
