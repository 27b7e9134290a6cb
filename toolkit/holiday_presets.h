#pragma once
// The built-in holiday sets, written as rules (toolkit/holiday_rules.h) in tables: data only,
// dated by the rule engine as every rule is (toolkit/rule_engine.h).
//
// Each preset holds the days off that its title names, as they are observed (a United States
// holiday on a Saturday is kept on the Friday), and one-off holidays as single dates. A holiday
// that was moved by law for one year cannot be said by its rule, which gives one kind of day every
// year; such moves are listed with the preset (`moves`) and are not in its rules. The presets are
// checked against an independent source for the years 1990 to 2060
// (tests/toolkit/holiday_presets_test.cpp); before that the rules are today's.
//
// Nothing here raises.

#include <span>
#include <string_view>

#include "toolkit/holiday_rules.h"

namespace quillory {

struct PresetRule {
    std::u16string_view name;
    DayRule day;
};

// A year in which a holiday of the preset lay on another day than its rule gives.
struct PresetMove {
    int year;
    std::u16string_view holiday;  // the name of the rule
    int ruleMonth, ruleDay;       // the day the rule gives
    int month, day;               // the day it was moved to
    std::u16string_view why;
};

struct HolidayPreset {
    std::u16string_view key;    // a short name for the command line: "us", "england-wales" ...
    std::u16string_view title;  // "United States federal holidays"
    std::span<const PresetRule> rules;
    std::span<const PresetMove> moves;
};

std::span<const HolidayPreset> HolidayPresets();

// The preset of that key, or nullptr.
const HolidayPreset* FindHolidayPreset(std::u16string_view key);

HolidaySet HolidaySetOf(const HolidayPreset& preset);

}  // namespace quillory
