#pragma once
// The dates of a whole year that the views list, and the one date built from day, month and
// year texts by way of the locale's short date order.
//
// Model: date-time values (datetime/date_time.h), years 1 to 9999; weekdays 1 = Sunday ..
// 7 = Saturday. The year comes as the year box's text. Each list holds one line per date found,
// January first, rendered by the caller's pattern (FormatDateValue), and belongs to the caller.
//
// Raises ConversionError:
//   "''%s'' is not a valid date"           LocalDateFromParts / FridayThe13thList, when the
//                                          joined text does not read as a date
//   "''%s'' is not a valid integer value"  NthWeekdayList / LastWeekdayList, a year text that is
//                                          no integer
//   "Invalid argument to date encode"      a year outside 1..9999; LastWeekdayList with a weekday
//                                          outside 1..7

#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/format_settings.h"

namespace quillory {

// Each takes the records it reads: `shared`, the program's record, reads the joined text and
// renders the dates; `joining`, a record of the user's locale filled at the start of the event, gives
// the separator and the order in which the parts are joined. A caller that runs several of them
// takes one fresh record for them all.

// The date of the three texts, joined in the short date order of `joining` and read with
// ParseShortDate by `shared`. The orders day-month-year, month-day-year, year-month-day and
// year-day-month are recognised; any other gives 0 (30 December 1899). A year of one or two
// digits is that year itself ("99" is year 99).
DateTime LocalDateFromParts(const TFormatSettings& shared, const TFormatSettings& joining, std::u16string_view dayText,
                            std::u16string_view monthText, std::u16string_view yearText);

// Every 13th of the year that falls on a Friday.
std::vector<std::u16string> FridayThe13thList(const TFormatSettings& shared, const TFormatSettings& joining,
                                              std::u16string_view pattern, std::u16string_view yearText);

// For each month, its n-th day on `weekday`; a month without one adds no line.
std::vector<std::u16string> NthWeekdayList(const TFormatSettings& shared, std::u16string_view pattern,
                                           std::u16string_view yearText, int weekday, int n);

// For each month, its last day on `weekday`.
std::vector<std::u16string> LastWeekdayList(const TFormatSettings& shared, std::u16string_view pattern,
                                            std::u16string_view yearText, int weekday);

}  // namespace quillory
