#pragma once
// The text form of a holiday rule (toolkit/holiday_rules.h): one line that fits one value of the
// settings file, read back as the same rule.
//
// Form: the name, a colon, the day, then options each after a comma:
//   Christmas Day: 12-25, observed next working day
//   Juneteenth National Independence Day: 06-19, observed Friday or Monday, from 2021
//   Memorial Day: last Monday of May
//   Whit Monday: Easter+50
//   Coronation of King Charles III: 2023-05-08
// The day is one of
//   MM-DD                        a fixed day of a month; 02-29 in leap years only
//   <nth> <weekday> of <month>   nth: 1st, 2nd, 3rd, 4th or last; English names of the weekdays
//                                and months in full
//   Easter, Easter+N, Easter-N   N days after or before Easter Sunday, -80..+250
//   YYYY-MM-DD                   a single date of the years 1..9999
// Read too, as a person writes a yearly day (RuleText writes them in the forms above):
//   December 25, 25 Dec, Dec 25th         MM-DD (month names in full or three letters or more)
//   first .. fourth <weekday> in <month>  the nth weekday ("of" or "in")
//   Easter + 1                            blanks inside the Easter form
//   [the] Monday after Easter             the nearest such weekday after (or before) Easter Sunday
// and the options, each once and in any order:
//   observed Friday or Monday    a fixed day: Saturday to the Friday before, Sunday to the Monday
//                                after
//   observed next working day    a fixed day: to the next working day that holds no holiday
//   from YYYY, until YYYY        the first and last year of the rule (not for a single date)
// The name is everything before the last colon (the day has none, so a name may hold colons, "=",
// ";", "[" and any non-ASCII letter); blanks around the name, the day and the options are
// dropped, and words are read without regard to case. A name holds no line break or other
// control character, so the form never needs more than one line.
//
// RuleText writes the form above with two-digit months and days, four-digit years, the words as
// shown and the options in the order observed, from, until; ParseRuleText(RuleText(r)) == r for
// every valid rule.
//
// Raises HolidayRuleError with a message that names what cannot be read ("\"Funday\" is no
// weekday.") or what is wrong with the rule (CheckHolidayRule).

#include <string>
#include <string_view>

#include "toolkit/holiday_rules.h"

namespace quillory {

HolidayRule ParseRuleText(std::u16string_view text);

// Raises HolidayRuleError for a rule that is not valid.
std::u16string RuleText(const HolidayRule& rule);

}  // namespace quillory
