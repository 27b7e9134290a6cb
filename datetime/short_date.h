#pragma once
// Reading a date written as the locale's short date: two or three numbers in the order of the
// record's ShortDateFormat, separated by its DateSeparator.
//
// Two numbers are a day and month of the current year. Two-digit years fall within the 100 years
// from the current year minus TwoDigitYearCenturyWindow; era years (a small e in the pattern) are
// taken as written. An era name may lead when the pattern begins with g, and words may follow
// when the pattern writes a day name. The result is midnight of a day of the years 1 to 9999.
// ParseShortDate raises ConversionError "''%s'' is not a valid date".

#include <string_view>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"

namespace quillory {

// The order of day, month and year in a short date pattern, from its first d, m, y or e.
enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };
DateOrder ShortDateOrder(std::u16string_view pattern);

DateTime ParseShortDate(const TFormatSettings& settings, std::u16string_view text);

}  // namespace quillory
