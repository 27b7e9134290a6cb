#pragma once
// One rule of the world's holiday data (data/holidays/holidays.txt): its text read into a form
// of the rule engine (toolkit/rule_engine.h), and the days that form gives around a year.
//
// The text grammar, read left to right (words case-insensitive, blanks and commas between them):
//   [substitutes] {OFFSET (after|before|in)}* BASE [TIME] {MODIFIER}*
//   OFFSET    N days | N day | [Nth] WEEKDAY        "2nd sunday", "friday", "3 days"
//   BASE      MM-DD | YYYY-MM-DD | MONTH (its 1st) | easter [±N] | orthodox [±N] | julian MM-DD
//             | D ISLAMIC-MONTH | D HEBREW-MONTH | D PERSIAN-MONTH | bengali-revised MM-DD
//             | (chinese|korean|vietnamese) [CYCLE-YEAR-]MONTH-LEAP-DAY | (chinese|vietnamese)
//               [CYCLE-YEAR-]TERM-DAY solarterm | (march|september) equinox | (june|december)
//               solstice, the last two [in ZONE] (±HH:MM or a zone name; universal time without)
//   TIME      HH:MM [if WEEKDAY then HH:MM], PnDTnHnM (a start time and length: only the days count)
//   MODIFIER  [and] if WEEKDAY{,WEEKDAY} then (next|previous) WEEKDAY   (a move; "and" keeps the
//             day as well) | in (even|odd|leap|non-leap) years | every N years since YYYY
//             | [not] on WEEKDAY{,WEEKDAY} | since YYYY[-MM-DD] | [and] prior to YYYY[-MM-DD]
//             | if MM-DD [and MM-DD] is [TYPE] holiday (a bridge day)
//             ("and if" keeps the day beside the moves from there on, except after "since")
//             | if is [TYPE] holiday then next WEEKDAY (a day already taken moves on)
// "N WEEKDAY after D" is the N-th such weekday from D on (D itself counting), "before D" the N-th
// counted back from the day before D, "in MONTH" from the 1st of the month on. A move goes to the
// first such weekday after (or before) the day; the first move whose weekdays hold the day is
// the one made. With "substitutes" only a moved day is a holiday.
//
// A rule belongs to the days it gives: DaysAround(year) gives the days of every occurrence whose
// final day lies in that year, whatever year its base day lies in (Sunday before 3 January may
// be 27 December before). Dates of the other calendars come from the calendar layer; a form this
// build cannot date gives no days (ParseWorldRule still reads it).
//
// Nothing raises: ParseWorldRule returns nothing for a text outside the grammar.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/rule_engine.h"

namespace quillory {

std::optional<WorldRuleForm> ParseWorldRule(std::string_view text);

// The days of the form's occurrences that end in the year (1..9999), sorted, and whether the
// calendar layer could date the form at all. zoneOffset gives the offset in seconds east of
// Greenwich of a named zone at an instant (seconds since 1970); null reads every zone as UT.
using ZoneOffsetAt = std::int32_t (*)(std::string_view zone, std::int64_t instant);
bool WorldRuleDaysOf(const WorldRuleForm& form, int year, ZoneOffsetAt zoneOffset, std::vector<WorldRuleDay>& out);

// The length in whole days of a holiday of the form (at least 1).
int WorldRuleLengthDays(const WorldRuleForm& form);

}  // namespace quillory
