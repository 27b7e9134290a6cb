#pragma once
// One rule of the world's holiday data (data/holidays/holidays.txt): its text read into a form,
// and the days that form gives around a year.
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

namespace quillory {

enum class WorldBase : std::uint8_t {
    Fixed,      // month-day every year
    Dated,      // one date: year-month-day
    Easter,     // Gregorian Easter + offset
    Orthodox,   // Orthodox (Julian-reckoned) Easter + offset, as a Gregorian day
    Julian,     // a month-day of the Julian calendar
    Islamic,    // day, month 1..12 of the Islamic calendar
    Hebrew,     // day, month 1..13 (Nisan = 1 .. Adar = 12, Adar II = 13)
    Persian,    // day, month 1..12 (Farvardin = 1)
    Bengali,    // the revised Bengali calendar, month-day
    Lunisolar,  // Chinese, Korean or Vietnamese lunar month (leap flag), day
    SolarTerm,  // the day-th day from the start of a solar term 1..24
    Equinox,    // month 3, 6, 9, 12: the equinox or solstice of that month
};

enum class LunisolarKind : std::uint8_t { Chinese, Korean, Vietnamese };

struct WorldStep {          // one OFFSET, applied to the day the rest of the rule gives
    std::int8_t days = 0;   // N days after (+) or before (-); 0 when a weekday step
    std::int8_t nth = 0;    // the N-th weekday: N > 0 after/in, N < 0 before
    std::int8_t weekday = 0;  // 1 = Monday .. 7 = Sunday
};

struct WorldMove {
    std::uint8_t when = 0;  // weekday bits, bit 0 = Monday
    bool next = true;
    std::int8_t weekday = 1;
    bool keepDay = false;   // "and if": the day stays a holiday beside its move
};

struct WorldRuleForm {
    WorldBase base = WorldBase::Fixed;
    LunisolarKind lunisolar = LunisolarKind::Chinese;
    bool leapMonth = false;
    std::int16_t year = 0;            // Dated
    std::int8_t month = 1, day = 1;   // Fixed, Dated, Julian, Islamic, Hebrew, Persian, Bengali, Lunisolar; Equinox: month
    std::int16_t offset = 0;          // Easter, Orthodox: days; SolarTerm: the term
    std::int16_t zoneMinutes = 0;     // Equinox: a fixed zone
    std::string_view zoneName;        // Equinox: a named zone (empty: zoneMinutes)
    std::vector<WorldStep> steps;     // outermost first
    bool substitutes = false;
    bool keepDay = false;             // some move keeps its day ("and if")
    std::vector<WorldMove> moves;
    std::uint8_t onWeekdays = 0x7F;   // the weekdays on which the rule holds
    std::uint8_t yearClass = 0;       // 0 any, 1 even, 2 odd, 3 leap, 4 non-leap
    std::int16_t every = 0, everySince = 0;
    std::int32_t since = INT32_MIN;   // first serial day the rule holds
    std::int32_t priorTo = INT32_MAX; // the rule holds before this serial day
    std::int8_t bridgeMonth[2] = {0, 0}, bridgeDay[2] = {0, 0};
    std::int8_t bridgeType = -1;      // HolidayType of the days it needs; -1 any
    bool moveIfTaken = false;         // if is [TYPE] holiday then next WEEKDAY
    std::int8_t takenType = -1;
    std::int8_t takenWeekday = 0;
    std::int16_t startMinute = 0;     // TIME
    std::int32_t lengthMinutes = -1;  // -1: to the end of the day
};

std::optional<WorldRuleForm> ParseWorldRule(std::string_view text);

// A day a rule gives, before the in-force years and the holidays of the other rules are looked at.
struct WorldRuleDay {
    std::int32_t day;      // serial day (toolkit/serial_days.h)
    bool moved;            // a substitute day: the move of a rule with "substitutes" or "and if"
};

// The days of the form's occurrences that end in the year (1..9999), sorted, and whether the
// calendar layer could date the form at all. zoneOffset gives the offset in seconds east of
// Greenwich of a named zone at an instant (seconds since 1970); null reads every zone as UT.
using ZoneOffsetAt = std::int32_t (*)(std::string_view zone, std::int64_t instant);
bool WorldRuleDaysOf(const WorldRuleForm& form, int year, ZoneOffsetAt zoneOffset, std::vector<WorldRuleDay>& out);

// The length in whole days of a holiday of the form (at least 1).
int WorldRuleLengthDays(const WorldRuleForm& form);

}  // namespace quillory
