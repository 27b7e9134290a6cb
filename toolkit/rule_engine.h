#pragma once
// The holiday rule engine: a rule's form and the days one of its base days gives. It is the one
// evaluator of holiday rules in the program: the world's holiday data is read into these forms
// (toolkit/world_holiday_rule.h, which also dates the bases of the other calendars), and the
// user's rules and the built-in presets are a view on them (toolkit/holiday_rules.h,
// EngineForm).
//
// Model: a form names a base (a day of the Gregorian year, one date, Easter, a day of another
// calendar, an equinox), steps taken from it (outermost first, applied innermost first: the
// N-th weekday after or before, N days after or before), filters (the weekdays and years it holds
// on, the first day it holds and the day it no longer holds), and moves ("if saturday then
// previous friday"): the first move whose weekdays hold the stepped day is made. An occurrence is
// what one base day gives: no day, its day, or its moved day (and the day itself beside it when
// the move keeps the day). Days are serial days (toolkit/serial_days.h), weekdays 1 = Monday ..
// 7 = Sunday.
//
// Nothing raises; no day is checked against the years 1..9999 here.

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "toolkit/calendar_facts.h"
#include "toolkit/serial_days.h"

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

// A day a rule gives, before the in-force years and the holidays of the other rules are looked at.
struct WorldRuleDay {
    std::int32_t day;      // serial day (toolkit/serial_days.h)
    bool moved;            // a substitute day: the move of a rule with "substitutes" or "and if"
};

// Inlined, as they are the inner loop of every rule in every year (out of line they cost a
// country-year a tenth more).

namespace rule_engine_detail {

inline std::int32_t nthWeekdayFrom(std::int32_t day, const WorldStep& s) {
    if (s.weekday == 0) return day + s.days;
    if (s.nth > 0) {  // the N-th from `day` on
        const int ahead = (s.weekday - IsoWeekdayOf(day) + 7) % 7;
        return day + ahead + 7 * (s.nth - 1);
    }
    const int back = (IsoWeekdayOf(day) - s.weekday + 6) % 7 + 1;  // strictly before: 1..7
    return day - back - 7 * (-s.nth - 1);
}

// Easter of a year, kept for the next rules: a country's Easter rules ask for the same few years
// again and again (each looks at the year before and after as well).
template <DateTime (*Compute)(std::int32_t)>
std::int32_t memoEaster(int year) {
    static thread_local std::array<std::pair<int, std::int32_t>, 8> memo{};
    auto& slot = memo[static_cast<std::size_t>(year) % memo.size()];
    if (slot.first != year) slot = {year, static_cast<std::int32_t>(Compute(year))};
    return slot.second;
}

}  // namespace rule_engine_detail

// The base day in the Gregorian year `year` (1..9999) of a form whose base is a Gregorian day:
// Fixed (false for 29 February of a common year), Dated (false unless `year` is its year),
// Easter and Orthodox Easter with their offsets. False for the other bases.
[[gnu::always_inline]] inline bool GregorianBaseDay(const WorldRuleForm& f, int year, std::int32_t& day) {
    switch (f.base) {
    case WorldBase::Fixed:
        if (f.day > DaysInMonth(f.month, IsLeapYear(year))) return false;
        day = SerialDayOf(year, f.month, f.day);
        return true;
    case WorldBase::Dated:
        if (year != f.year || f.day > DaysInMonth(f.month, IsLeapYear(year))) return false;
        day = SerialDayOf(year, f.month, f.day);
        return true;
    case WorldBase::Easter: day = rule_engine_detail::memoEaster<EasterSunday>(year) + f.offset; return true;
    case WorldBase::Orthodox: day = rule_engine_detail::memoEaster<OrthodoxEaster>(year) + f.offset; return true;
    default: return false;
    }
}

// The days of the occurrence from one base day, in the order: the day a move keeps, then the
// day moved to: 0, 1 or 2 of them.
[[gnu::always_inline]] inline int OccurrenceDays(const WorldRuleForm& f, std::int32_t d, WorldRuleDay (&out)[2]) {
    for (auto it = f.steps.rbegin(); it != f.steps.rend(); ++it) d = rule_engine_detail::nthWeekdayFrom(d, *it);
    const int weekday = IsoWeekdayOf(d);
    if (!(f.onWeekdays >> (weekday - 1) & 1)) return 0;
    if (f.yearClass || f.every) {
        const int y = YearOfSerialDay(d);
        if (f.yearClass == 1 && y % 2 != 0) return 0;
        if (f.yearClass == 2 && y % 2 == 0) return 0;
        if (f.yearClass == 3 && !IsLeapYear(y)) return 0;
        if (f.yearClass == 4 && IsLeapYear(y)) return 0;
        if (f.every && (y - f.everySince) % f.every != 0) return 0;  // the years before count back
    }
    const WorldMove* move = nullptr;
    for (const auto& m : f.moves)
        if (m.when >> (weekday - 1) & 1) {
            move = &m;
            break;
        }
    int n = 0;
    auto keep = [&](std::int32_t day, bool moved) {
        if (day >= f.since && day < f.priorTo) out[n++] = {day, moved};
    };
    if (!move) {
        if (!f.substitutes || f.keepDay) keep(d, false);
        return n;
    }
    std::int32_t to = d;
    if (move->next) {
        to = d + (move->weekday - weekday + 6) % 7 + 1;
    } else {
        to = d - ((weekday - move->weekday + 6) % 7 + 1);
    }
    if (move->keepDay) keep(d, false);
    keep(to, f.substitutes || move->keepDay);  // a plain move gives the holiday, not a substitute
    return n;
}

}  // namespace quillory
