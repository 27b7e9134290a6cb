#pragma once
// Holiday rules: how a named holiday finds its day in a year, and the holidays a set of rules
// gives for a year or a span of days.
//
// Model: a holiday set is a list of named rules. Each rule gives at most one day for each year
// from its first to its last year (by default 1 to 9999), its "rule year":
//   FixedDate       a day of a month (25 December). 29 February gives a day in leap years only.
//   NthWeekday      the 1st to 4th, or the last, given weekday of a month (last Monday of May).
//   EasterRelative  Easter Sunday plus -80 to 250 days (Good Friday -2, Whit Monday +50); the
//                   day always lies in Easter's year.
//   SingleDate      one date (a one-off holiday); its year is its only rule year.
// Weekdays are numbered 1 = Monday .. 7 = Sunday, as in the working week.
//
// Only a fixed date may be observed on another day:
//   FridayOrMonday  on a Saturday it moves to the Friday before, on a Sunday to the Monday after,
//                   whatever the working week (so 1 January may move to 31 December before);
//   NextWorkingDay  on a day that is no working day it moves to the first later day that is a
//                   working day and holds no other holiday. Those moves are made in date order
//                   (the set's order for one date) after every other holiday has its day, so
//                   Christmas on a Saturday goes to Monday 27 and Boxing Day on the Sunday to
//                   Tuesday 28. With an empty working week nothing moves.
// A holiday that moves is kept on its new day only (the day it is observed, not its date).
//
// The days are the rule engine's (toolkit/rule_engine.h): a rule is a view on one of its forms
// (EngineForm), dated from its base day in the rule year. What the engine's form does not hold
// belongs to the set: the first and last year, which count rule years, and the move to the next
// working day, which depends on the working week and the other holidays
// (toolkit/holiday_placement.h).
// Two holidays may share a day; the counts of working days count such a day once.
//
// A holiday belongs to the year its day lies in: HolidaysOfYear(2021) holds New Year's Day of
// 2022 when it is observed on Friday 31 December 2021. Days outside the years 1..9999 are never
// returned. The dated holidays are sorted by day, then by the set's order.
//
// Raises HolidayRuleError naming the first thing wrong with a rule (CheckHolidayRule; every
// function taking a set checks it first), and ConversionError "Invalid argument to date encode"
// for a year or date outside 1..9999 given to the expansions.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "datetime/date_time.h"
#include "datetime/errors.h"
#include "toolkit/rule_engine.h"
#include "toolkit/serial_days.h"
#include "toolkit/working_week.h"

namespace quillory {

class HolidayRuleError : public DateError {
public:
    using DateError::DateError;
};

enum class RuleKind : std::uint8_t { FixedDate, NthWeekday, EasterRelative, SingleDate };
enum class Observance : std::uint8_t { None, FridayOrMonday, NextWorkingDay };

inline constexpr int kLastOfMonth = -1;  // the `nth` of a rule for the month's last such weekday
inline constexpr int kEarliestEasterOffset = -80;
inline constexpr int kLatestEasterOffset = 250;

// The day part of a rule: everything but its name, a literal type so that presets are tables.
struct DayRule {
    RuleKind kind = RuleKind::FixedDate;
    Observance observance = Observance::None;  // FixedDate only
    std::int16_t year = 0;                     // SingleDate
    std::int8_t month = 1;                     // FixedDate, NthWeekday, SingleDate: 1..12
    std::int8_t day = 1;                       // FixedDate, SingleDate: 1..length of the month
    std::int8_t weekday = 1;                   // NthWeekday: 1 = Monday .. 7 = Sunday
    std::int8_t nth = 1;                       // NthWeekday: 1..4 or kLastOfMonth
    std::int16_t easterOffset = 0;             // EasterRelative: -80..250
    std::int16_t firstYear = kFirstYear;       // not for SingleDate
    std::int16_t lastYear = kLastYear;

    static constexpr DayRule Fixed(int month, int day, Observance observance = Observance::None) {
        DayRule r;
        r.month = static_cast<std::int8_t>(month);
        r.day = static_cast<std::int8_t>(day);
        r.observance = observance;
        return r;
    }
    static constexpr DayRule Nth(int nth, int weekday, int month) {
        DayRule r;
        r.kind = RuleKind::NthWeekday;
        r.nth = static_cast<std::int8_t>(nth);
        r.weekday = static_cast<std::int8_t>(weekday);
        r.month = static_cast<std::int8_t>(month);
        return r;
    }
    static constexpr DayRule Last(int weekday, int month) { return Nth(kLastOfMonth, weekday, month); }
    static constexpr DayRule Easter(int offset) {
        DayRule r;
        r.kind = RuleKind::EasterRelative;
        r.easterOffset = static_cast<std::int16_t>(offset);
        return r;
    }
    static constexpr DayRule Single(int year, int month, int day) {
        DayRule r;
        r.kind = RuleKind::SingleDate;
        r.year = static_cast<std::int16_t>(year);
        r.month = static_cast<std::int8_t>(month);
        r.day = static_cast<std::int8_t>(day);
        return r;
    }
    constexpr DayRule From(int first) const {
        DayRule r = *this;
        r.firstYear = static_cast<std::int16_t>(first);
        return r;
    }
    constexpr DayRule Until(int last) const {
        DayRule r = *this;
        r.lastYear = static_cast<std::int16_t>(last);
        return r;
    }

    friend constexpr bool operator==(const DayRule&, const DayRule&) = default;
};

struct HolidayRule {
    std::u16string name;  // not empty, no blanks around it, no control characters
    DayRule day;

    friend bool operator==(const HolidayRule&, const HolidayRule&) = default;
};

using HolidaySet = std::vector<HolidayRule>;

struct DatedHoliday {
    DateTime date;  // midnight
    std::u16string name;

    friend bool operator==(const DatedHoliday&, const DatedHoliday&) = default;
};

// Raises HolidayRuleError when the rule is not one of the forms above; the message names the
// field ("There is no month 13.", "February has no day 30.").
void CheckHolidayRule(const HolidayRule& rule);
void CheckHolidaySet(const HolidaySet& set);

// The rule as a form of the rule engine: a fixed date, one date or Easter with its offset as its
// base; the nth weekday as a step from the 1st of the month, the last one as a step back from the
// 1st of the next month (from the day after 31 December for December); observed on Friday or
// Monday as the moves of Saturday and Sunday.
WorldRuleForm EngineForm(const DayRule& rule);

// The day of a form EngineForm gave in a rule year (1..9999), as the engine dates it, before any move to the next
// working day; kNoRuleDay when the year has none (29 February of a common year, a single date of
// another year). Its first and last year are not looked at.
inline constexpr std::int32_t kNoRuleDay = INT32_MIN;
std::int32_t EngineDayOf(const WorldRuleForm& form, int year);

// The holidays whose (observed) day lies in the year, 1..9999.
std::vector<DatedHoliday> HolidaysOfYear(const HolidaySet& set, WorkingWeek week, int year);
// HolidaysFromTo (toolkit/holiday_placement.h) gives those of any span of days.

}  // namespace quillory
